/*
 * Builds a benchmark database holding one large company by running a single SQL script of
 * set-based inserts. The file is opened and given the schema, then the script runs inside a
 * transaction with its "@employees" placeholder replaced by the count. The recursive CTE numbers
 * employees from 1 upward. Each employee gets three employment records (steps 0 to 2), and only
 * step 2 is current. The two bonus rows go only to the current record, and each employee gets two
 * sickness rows. For example, salaried employee 3 at step 2 is paid 24000 + 3 + 2000 = 26003, and
 * hourly employee 4 at step 1 is paid 11 + 4 + 1 = 16.
 */
#include "large_company.h"

#include "core/database/schema_migrations.h"
#include "core/database/sqlite_connection.h"

namespace vexlow::bench {
namespace {

// Set-based inserts: building 10,000 employees row by row through the app's services would take longer
// than the benchmarks themselves.
const char* const kCompany = R"sql(
INSERT INTO companies (id, name) VALUES (1, 'Large Ltd');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < @employees)
INSERT INTO employees (id, employee_number, first_name, last_name, date_of_birth, email)
SELECT i, 'E' || i, 'First' || i, 'Last' || (i * 7919 % 10007),
       date('1960-01-01', '+' || (i * 37 % 16800) || ' days'), 'person' || i || '@example.test' FROM n;
INSERT INTO employment_records (employee_id, company_id, job_title, department, pay_type, pay_rate,
    pay_period, start_date, effective_date, is_current, uniform_ppe, training)
SELECT e.id, 1, 'Role ' || (e.id % 40), 'Dept ' || (e.id % 7),
       CASE WHEN e.id % 3 = 0 THEN 'salary' ELSE 'hourly' END,
       CASE WHEN e.id % 3 = 0 THEN 24000 + e.id + v.step * 1000 ELSE 11 + (e.id % 20) + v.step END,
       'annual', '2023-01-01T00:00:00.000', v.effective, v.step = 2, 150, 200
FROM employees e,
     (SELECT 0 AS step, '2023-01-01T00:00:00.000' AS effective
      UNION ALL SELECT 1, '2024-01-01T00:00:00.000'
      UNION ALL SELECT 2, '2025-01-01T00:00:00.000') v
ORDER BY e.id, v.step;
INSERT INTO employee_bonuses (employment_record_id, employee_id, company_id, bonus_type, bonus_amount,
    bonus_percentage, bonus_frequency, effective_date, is_current)
SELECT r.id, r.employee_id, 1, b.type, b.amount, b.percentage, b.frequency, '2025-01-01T00:00:00.000', 1
FROM employment_records r,
     (SELECT 'fixed' AS type, 500.0 AS amount, NULL AS percentage, 'annual' AS frequency
      UNION ALL SELECT 'percentage', NULL, 2.5, 'quarterly') b
WHERE r.is_current = 1;
INSERT INTO employee_sickness (employee_id, company_id, start_date, end_date, qualifying_weekdays,
    qualifying_days, ssp_dates, calculation_basis, amount, status)
SELECT id, 1, '2025-05-05T00:00:00.000Z', '2025-05-09T00:00:00.000Z', '1,2,3,4,5', 5,
       '["2025-05-08T00:00:00.000Z","2025-05-09T00:00:00.000Z"]', 'manual', 49.3, 'paid' FROM employees
UNION ALL
SELECT id, 1, '2025-07-07T00:00:00.000Z', '2025-07-10T00:00:00.000Z', '1,2,3,4,5', 4, NULL, 'standard',
       24.65, 'estimate' FROM employees;
)sql";

} // namespace

// For employees = 1000, the script writes 1000 employees, 3000 employment records, 2000 bonus
// lines and 2000 sickness rows.
void writeLargeCompany(const QString& path, int employees) {
    SqliteConnection connection = SqliteConnection::open(path);
    // The schema has to exist before the script runs, because every statement in it inserts into
    // tables that the schema creates.
    prepareSchema(connection);
    Transaction transaction(connection);
    // The replacement is plain text substitution. With employees = 0 the CTE still yields its seed
    // row 1, so one employee is written.
    connection.executeScript(
        QString::fromLatin1(kCompany).replace(QStringLiteral("@employees"), QString::number(employees)));
    transaction.commit();
}

} // namespace vexlow::bench
