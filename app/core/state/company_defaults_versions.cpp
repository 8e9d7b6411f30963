/*
 * Reads a company's defaults versions through one shared query ordered newest first. The version
 * in force is its first row, and the history is all of its rows.
 */
#include "core/state/company_defaults_versions.h"

#include "core/database/record_queries.h"

namespace vexlow {
namespace {

// On equal effective dates, the row with the higher id comes first.
const char* const kNewestFirst = "SELECT * FROM company_defaults WHERE company_id = ? "
                                 "ORDER BY effective_date DESC, id DESC";

} // namespace

std::optional<CompanyDefaults> companyDefaultsInForce(SqliteConnection& connection, qint64 companyId) {
    // A company without rows gives nullopt here and an empty history below.
    return record_queries::first<CompanyDefaults>(
        connection, QLatin1String(kNewestFirst) + QLatin1String(" LIMIT 1"), {companyId});
}

QList<CompanyDefaults> companyDefaultsHistory(SqliteConnection& connection, qint64 companyId) {
    QList<CompanyDefaults> history;
    for (const Row& row : connection.query(QLatin1String(kNewestFirst), {companyId}))
        history.append(CompanyDefaults::fromMap(row));
    return history;
}

} // namespace vexlow
