#include "core/reporting/rate_history_report_data.h"

#include "core/database/row_cursor.h"
#include "core/models/row_reader.h"
#include "core/state/company_defaults_versions.h"
#include "core/utils/date_time.h"

#include <algorithm>

namespace vexlow {
namespace {

// The settings' save names the version's effective date in the audit row's notes; that is the only key
// between the two, as the row's entity id is the company's.
const QLatin1String kNotesPrefix("Statutory rates updated. Effective: ");

struct SavedVersion {
    QDateTime effectiveDate;
    RateChangeAudit audit;
    bool used = false;
};

QList<SavedVersion> savedVersions(SqliteConnection& connection, qint64 companyId) {
    RowCursor cursor(connection,
                     QStringLiteral("SELECT action, notes, created_at FROM audit_log WHERE entity_type = "
                                    "'company_defaults' AND entity_id = ? ORDER BY id"),
                     {companyId});
    QList<SavedVersion> saved;
    while (cursor.next()) {
        const std::optional<QString> notes = rows::optionalText(cursor, "notes");
        if (!notes || !notes->startsWith(kNotesPrefix))
            continue;
        const std::optional<QDateTime> effective = parseIsoDateTime(notes->mid(kNotesPrefix.size()));
        if (!effective)
            continue;
        saved.append({*effective,
                      {rows::requireDate(cursor, "created_at"), rows::requireText(cursor, "action"), notes},
                      false});
    }
    return saved;
}

} // namespace

QList<RateHistoryEntry> rateHistoryReportData(SqliteConnection& connection, qint64 companyId) {
    QList<RateHistoryEntry> entries;
    for (const CompanyDefaults& version : companyDefaultsHistory(connection, companyId))
        entries.append({version, entries.isEmpty(), std::nullopt});

    // Versions saved with the same effective date are matched to their audit rows in the order both were
    // written: the smaller id with the earlier row.
    QList<RateHistoryEntry*> oldestFirst;
    for (RateHistoryEntry& entry : entries)
        oldestFirst.append(&entry);
    std::sort(oldestFirst.begin(), oldestFirst.end(),
              [](const RateHistoryEntry* a, const RateHistoryEntry* b) {
                  return a->version.id.value_or(0) < b->version.id.value_or(0);
              });
    QList<SavedVersion> saved = savedVersions(connection, companyId);
    for (RateHistoryEntry* entry : oldestFirst) {
        const auto match = std::find_if(saved.begin(), saved.end(), [entry](const SavedVersion& candidate) {
            return !candidate.used && candidate.effectiveDate == entry->version.effectiveDate;
        });
        if (match == saved.end())
            continue;
        match->used = true;
        entry->audit = match->audit;
    }
    return entries;
}

} // namespace vexlow
