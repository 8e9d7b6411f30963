// Loading the employee list of a large company: the query and the cost of every row, as the list
// screen does on every load and period change.
#include "core/database/schema_migrations.h"
#include "core/reporting/employee_cost_rows.h"

#include <benchmark/benchmark.h>

namespace {

using vexlow::SqliteConnection;

constexpr int kEmployees = 10000;

// One company whose employees vary in age, pay type and apprenticeship, each with a current record
// and one older version.
const char* const kCompanyWithStaff = R"sql(
INSERT INTO companies (id, name) VALUES (1, 'Bench Ltd');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < @count)
INSERT INTO employees (id, first_name, last_name, date_of_birth, is_active)
SELECT i, 'First' || i, 'Last' || (i * 7919 % 10007), date('1960-01-01', '+' || (i * 37 % 16800) || ' days'),
       CASE WHEN i % 10 = 0 THEN 0 ELSE 1 END FROM n;
INSERT INTO employment_records (employee_id, company_id, job_title, pay_type, pay_rate, pay_period,
    start_date, effective_date, is_current, is_apprentice, uniform_ppe)
SELECT id, 1, 'Role ' || (id % 40), CASE WHEN id % 3 = 0 THEN 'salary' ELSE 'hourly' END,
       CASE WHEN id % 3 = 0 THEN 24000 + id ELSE 11 + (id % 20) END, 'monthly',
       '2020-01-01T00:00:00.000', '2020-01-01T00:00:00.000', is_current, CASE WHEN id % 15 = 0 THEN 1 ELSE 0 END,
       CASE WHEN id % 50 = 0 THEN NULL ELSE 150 END
FROM employees, (SELECT 1 AS is_current UNION ALL SELECT 0);
)sql";

SqliteConnection companyWithStaff() {
    SqliteConnection connection = SqliteConnection::open(QStringLiteral(":memory:"));
    vexlow::prepareSchema(connection);
    connection.executeScript(QString::fromLatin1(kCompanyWithStaff)
                                 .replace(QStringLiteral("@count"), QString::number(kEmployees)));
    return connection;
}

void BM_LoadEmployeeListRows(benchmark::State& state) {
    SqliteConnection connection = companyWithStaff();
    const vexlow::CompanyDefaults defaults;
    const QDate today(2025, 6, 1);
    for (auto _ : state) {
        const QList<vexlow::EmployeeCostRow> rows =
            vexlow::EmployeeCostRows::load(connection, 1, defaults, QStringLiteral("monthly"), today);
        benchmark::DoNotOptimize(rows.size());
    }
    state.SetItemsProcessed(state.iterations() * kEmployees);
}
BENCHMARK(BM_LoadEmployeeListRows)->Unit(benchmark::kMillisecond);

// The query alone, to see how the load divides between SQLite and the cost engine.
void BM_QueryEmployeeListRows(benchmark::State& state) {
    SqliteConnection connection = companyWithStaff();
    for (auto _ : state)
        benchmark::DoNotOptimize(vexlow::EmployeeCostRows::queryCurrentEmployments(connection, 1).size());
    state.SetItemsProcessed(state.iterations() * kEmployees);
}
BENCHMARK(BM_QueryEmployeeListRows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
