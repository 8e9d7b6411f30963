/*
 * Writes scripted benchmark databases and reads company default rates back. writeScriptedCompany
 * opens the file and applies the schema. It then runs the staff script followed by the caller's
 * extras, with "@count" replaced everywhere, and finally inserts one company_defaults row.
 * latestDefaults returns the row with the latest effective_date for a company. The staff script
 * gives each employee a current record effective from 2024 and an older one from 2020, and every
 * fifteenth employee is an apprentice.
 */
#include "support/scripted_company.h"

#include "core/database/record_writer.h"
#include "core/database/schema_migrations.h"

namespace vexlow::bench {
namespace {

// Company 1 with "@count" employees of varied ages, pay types and apprenticeships, each with a current
// record and one older version.
const char* const kStaff = R"sql(
INSERT INTO companies (id, name) VALUES (1, 'Bench Ltd');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < @count)
INSERT INTO employees (id, first_name, last_name, date_of_birth, is_active, updated_at)
SELECT i, 'First' || i, 'Last' || (i * 7919 % 10007), date('1960-01-01', '+' || (i * 37 % 16800) || ' days'), 1,
       datetime('2026-01-01', '+' || (i * 13 % 9000) || ' minutes')
FROM n;
INSERT INTO employment_records (employee_id, company_id, job_title, pay_type, pay_rate, pay_period,
    start_date, effective_date, is_current, is_apprentice, uniform_ppe)
SELECT id, 1, 'Role ' || (id % 40), CASE WHEN id % 3 = 0 THEN 'salary' ELSE 'hourly' END,
       CASE WHEN id % 3 = 0 THEN 24000 + id ELSE 11 + (id % 20) END, 'monthly',
       '2020-01-01T00:00:00.000', CASE is_current WHEN 1 THEN '2024-01-01T00:00:00.000'
                                                  ELSE '2020-01-01T00:00:00.000' END,
       is_current, CASE WHEN id % 15 = 0 THEN 1 ELSE 0 END, 150
FROM employees, (SELECT 1 AS is_current UNION ALL SELECT 0);
)sql";

} // namespace

// The two filters never overlap, since an id with id % 10 = 3 is never a multiple of 5. With 30
// employees, ids 5 to 30 give six paid rows, and ids 3, 13 and 23 give three estimates. The script
// has no "@count", so the substitution leaves it unchanged.
const char* const kScriptedSickness = R"sql(
INSERT INTO employee_sickness (employee_id, company_id, start_date, end_date, qualifying_weekdays,
    qualifying_days, ssp_dates, calculation_basis, amount, status)
SELECT id, 1, '2026-06-01T00:00:00.000Z', '2026-06-05T00:00:00.000Z', '1,2,3,4,5', 5,
       '["2026-06-03T00:00:00.000Z","2026-06-04T00:00:00.000Z","2026-06-05T00:00:00.000Z"]', 'manual', 35.7,
       'paid'
FROM employees WHERE id % 5 = 0;
INSERT INTO employee_sickness (employee_id, company_id, start_date, end_date, qualifying_weekdays,
    qualifying_days, ssp_dates, calculation_basis, amount, status)
SELECT id, 1, '2026-09-07T00:00:00.000Z', '2026-09-11T00:00:00.000Z', '1,2,3,4,5', 5, NULL, 'manual', 23.8,
       'estimate'
FROM employees WHERE id % 10 = 3;
)sql";

QString writeScriptedCompany(const QString& file, const char* extras, int employees, qint64 companyId) {
    SqliteConnection connection = SqliteConnection::open(file);
    prepareSchema(connection);
    // The staff script must come first, because extras such as kScriptedSickness select from the
    // employees it inserts.
    QString script = QString::fromLatin1(kStaff) + QString::fromLatin1(extras);
    connection.executeScript(script.replace(QStringLiteral("@count"), QString::number(employees)));
    CompanyDefaults defaults;
    // The defaults row uses companyId even when that is not company 1, the only company the script
    // creates. Fields not set here keep the values CompanyDefaults starts with.
    defaults.companyId = companyId;
    defaults.effectiveDate = QDateTime(QDate(2024, 4, 6), QTime(0, 0));
    // The row is written after the script, so extras cannot refer to it.
    insertRow(connection, QStringLiteral("company_defaults"), defaults.toMap());
    return file;
}

std::optional<CompanyDefaults> latestDefaults(SqliteConnection& connection, qint64 companyId) {
    const Rows rows = connection.query(
        QStringLiteral(
            "SELECT * FROM company_defaults WHERE company_id = ? ORDER BY effective_date DESC LIMIT 1"),
        {companyId});
    // A company with no defaults row gives std::nullopt rather than a default-constructed value.
    if (rows.isEmpty())
        return std::nullopt;
    return CompanyDefaults::fromMap(rows.first());
}

} // namespace vexlow::bench
