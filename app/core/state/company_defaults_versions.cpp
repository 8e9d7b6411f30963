#include "core/state/company_defaults_versions.h"

namespace vexlow {
namespace {

const char* const kNewestFirst = "SELECT * FROM company_defaults WHERE company_id = ? "
                                 "ORDER BY effective_date DESC, id DESC";

} // namespace

std::optional<CompanyDefaults> companyDefaultsInForce(SqliteConnection& connection, qint64 companyId) {
    const Rows rows = connection.query(QLatin1String(kNewestFirst) + QLatin1String(" LIMIT 1"), {companyId});
    if (rows.isEmpty())
        return std::nullopt;
    return CompanyDefaults::fromMap(rows.first());
}

QList<CompanyDefaults> companyDefaultsHistory(SqliteConnection& connection, qint64 companyId) {
    QList<CompanyDefaults> history;
    for (const Row& row : connection.query(QLatin1String(kNewestFirst), {companyId}))
        history.append(CompanyDefaults::fromMap(row));
    return history;
}

} // namespace vexlow
