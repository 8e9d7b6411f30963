/*
 * Builds database files in the shape older releases left them, for the migration tests. It creates
 * the current schema, then undoes each later addition that the requested version predates.
 * kLaterChanges pairs each removal with the version that introduced it. writeLegacyDatabase runs
 * the removals that apply, in list order, and stamps the user version last.
 */
#include "legacy_schema_fixture.h"

#include "core/database/database_helper.h"

namespace vexlow::test {
namespace {

struct LaterChange {
    int sinceVersion; // files below this version lack the change
    const char* removal;
};

// Undone newest first.
constexpr LaterChange kLaterChanges[] = {
    {6, "ALTER TABLE employee_sickness DROP COLUMN calculation_basis"},
    {6, "ALTER TABLE employee_sickness DROP COLUMN ssp_dates"},
    {5, "DROP TABLE employee_sickness"},
    {3, "ALTER TABLE employees DROP COLUMN photo_path"},
    {3, "ALTER TABLE employment_records DROP COLUMN regular_overtime_hours_pw"},
    {3, "ALTER TABLE quick_calculations DROP COLUMN ssp_days"},
    {3, "ALTER TABLE quick_calculations DROP COLUMN ssp_daily_rate"},
    {2, "ALTER TABLE app_settings DROP COLUMN demo_data_installed"},
    {2, "ALTER TABLE app_settings DROP COLUMN demo_company_ids"},
    {2, "ALTER TABLE app_settings DROP COLUMN demo_employee_ids"},
    {2, "ALTER TABLE app_settings DROP COLUMN demo_subcontractor_ids"},
};

} // namespace

void writeLegacyDatabase(const QString& path, int version) {
    SqliteConnection connection = SqliteConnection::open(path);
    prepareSchema(connection);
    // For version 3 this drops the two version 6 columns and then the version 5 table. Newest
    // first matters here, because dropping employee_sickness before its columns would make those
    // column drops fail.
    for (const LaterChange& change : kLaterChanges) {
        if (version < change.sinceVersion)
            connection.executeScript(QString::fromLatin1(change.removal));
    }
    // Stamped last, so the file reads as the older version that prepareSchema must upgrade.
    connection.executeScript(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

} // namespace vexlow::test
