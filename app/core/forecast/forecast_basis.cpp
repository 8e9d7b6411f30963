/*
 * Reads, in one snapshot of the file, everything a company's forecast needs: the history of
 * statutory rates, the minimum wage table, every current bonus line of the company's pay versions
 * grouped by record id, and each current employee with their cost facts. bonusLinesOf then serves
 * a pay version's lines from memory, using the person's own facts for the current record and the
 * grouped lines for any other version.
 */
#include "core/forecast/forecast_basis.h"

#include "core/database/read_snapshot.h"
#include "core/database/row_cursor.h"
#include "core/minimum_wage/minimum_wage_rate_store.h"
#include "core/reporting/current_staff.h"
#include "core/state/company_defaults_versions.h"

namespace vexlow {
namespace {

// The lines currentBonusLines reads for one record, for every record of the company at once.
constexpr char kVersionBonusLinesSql[] =
    "SELECT b.* FROM employee_bonuses b JOIN employment_records r ON r.id = b.employment_record_id "
    "WHERE r.company_id = ? AND b.is_current = 1 ORDER BY b.id";

// One query serves the whole company. A record with no current lines gets no key, and QHash::value
// then yields an empty list for it.
QHash<qint64, QList<BonusLine>> versionBonusLines(SqliteConnection& connection, qint64 companyId) {
    QHash<qint64, QList<BonusLine>> lines;
    RowCursor cursor(connection, QString::fromLatin1(kVersionBonusLinesSql), {companyId});
    while (cursor.next())
        lines[rows::requireInteger(cursor, "employment_record_id")].append(BonusLine::fromRow(cursor));
    return lines;
}

} // namespace

QList<BonusLine> ForecastBasis::bonusLinesOf(const ForecastPerson& person,
                                             const EmploymentRecord& version) const {
    // The current record's lines come from the cost facts read with the person, not from the hash.
    if (version.id == person.current.id)
        return person.facts.bonusLines;
    // A version without an id has no stored lines, so it costs with none.
    return version.id ? versionBonusLines.value(*version.id) : QList<BonusLine>();
}

ForecastBasis loadForecastBasis(SqliteConnection& connection, qint64 companyId, const QDateTime& now) {
    const ReadSnapshot snapshot(connection);
    ForecastBasis basis;
    basis.companyId = companyId;
    basis.now = now;
    basis.ratesHistory = companyDefaultsHistory(connection, companyId);
    basis.minimumWageRates = minimum_wage_rate_store::load(connection);
    basis.versionBonusLines = versionBonusLines(connection, companyId);
    report_data::forEachCurrentEmployee(
        connection, companyId, [&](const Employee& employee, const EmploymentRecord& record) {
            basis.people.append({employee, record, SspReportingService::costFacts(connection, record)});
        });
    return basis;
}

} // namespace vexlow
