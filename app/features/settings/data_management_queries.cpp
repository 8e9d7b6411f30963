/*
 * Holds two statements against the companies table: listing the active companies by name as
 * CompanyChoice entries, and deleting one company by its id.
 */
#include "features/settings/data_management_queries.h"

#include "core/models/company.h"
#include "core/models/row_reader.h"

namespace vexlow::data_management_queries {

QList<CompanyChoice> exportableCompanies(SqliteConnection& connection) {
    const Rows rows = connection.query(
        QStringLiteral("SELECT id, name, trading_name FROM companies WHERE is_active = 1 ORDER BY name ASC"));
    QList<CompanyChoice> choices;
    choices.reserve(rows.size());
    for (const Row& row : rows) {
        // A NULL trading_name becomes an empty string before Company::displayNameOf picks the name
        // to show.
        choices.append({rows::requireInteger(row, "id"),
                        Company::displayNameOf(rows::requireText(row, "name"),
                                               rows::optionalText(row, "trading_name").value_or(QString()))});
    }
    return choices;
}

void deleteCompany(SqliteConnection& connection, qint64 companyId) {
    // The id is passed as a bound parameter, not spliced into the SQL text.
    connection.execute(QStringLiteral("DELETE FROM companies WHERE id = ?"),
                       {QVariant::fromValue(companyId)});
}

} // namespace vexlow::data_management_queries
