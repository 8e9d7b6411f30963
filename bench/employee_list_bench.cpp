// Loading the employee list of a large company: the query and the cost of every row, as the list screen does
// on every load and period change, set against what SQLite itself needs to read the same rows from the same
// file. Every benchmark here works on one file of 10,000 employees in one company.
#include "support/plain_sqlite_steps.h"

#include "core/database/schema_migrations.h"
#include "core/reporting/employee_cost_rows.h"
#include "support/application_like_main.h"

#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>
#include <sqlite3.h>

namespace {

using vexlow::SqliteConnection;

constexpr int kEmployees = 10000;
constexpr qint64 kCompanyId = 1;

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

// The database file, built once per run and removed at exit.
QString companyFile() {
    static const QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("bench.db"));
        SqliteConnection connection = SqliteConnection::open(file);
        vexlow::prepareSchema(connection);
        connection.executeScript(QString::fromLatin1(kCompanyWithStaff)
                                     .replace(QStringLiteral("@count"), QString::number(kEmployees)));
        return file;
    }();
    return path;
}

// The outside anchor over the same rows.
void readWithPlainSteps(sqlite3* db) {
    vexlow::bench::readWithPlainSteps(db, vexlow::EmployeeCostRows::currentEmploymentsSql().toUtf8(),
                                      kCompanyId);
}

using vexlow::bench::cpuMillisecondsSince;

void BM_AnchorPlainSqliteSteps(benchmark::State& state) {
    SqliteConnection connection = SqliteConnection::open(companyFile());
    for (auto _ : state)
        readWithPlainSteps(connection.handle());
    state.SetItemsProcessed(state.iterations() * kEmployees);
}
BENCHMARK(BM_AnchorPlainSqliteSteps)->Unit(benchmark::kMillisecond);

// The sqlite3 command-line shell reading and printing the same rows to the null device: start-up included.
void BM_AnchorSqliteShell(benchmark::State& state) {
    const QString sql = vexlow::EmployeeCostRows::currentEmploymentsSql().replace(
        QLatin1Char('?'), QString::number(kCompanyId));
    const QString file = companyFile();
    for (auto _ : state) {
        QProcess shell;
        shell.setStandardOutputFile(QProcess::nullDevice());
        shell.start(QStringLiteral("sqlite3"), {file, sql});
        if (!shell.waitForFinished() || shell.exitCode() != 0) {
            state.SkipWithError("the sqlite3 shell did not run");
            break;
        }
    }
}
BENCHMARK(BM_AnchorSqliteShell)->Unit(benchmark::kMillisecond);

// The app's path, with each iteration's plain step loop timed beside it (outside the measured time) so that
// "x_anchor" is the load's processor time over the anchor's on the same file in the same run.
void BM_LoadEmployeeListRows(benchmark::State& state) {
    SqliteConnection connection = SqliteConnection::open(companyFile());
    const vexlow::CompanyDefaults defaults;
    const QDate today(2025, 6, 1);
    double loadMs = 0;
    double anchorMs = 0;
    for (auto _ : state) {
        const std::clock_t loadStart = std::clock();
        const QList<vexlow::EmployeeCostRow> rows = vexlow::EmployeeCostRows::load(
            connection, kCompanyId, defaults, QStringLiteral("monthly"), today);
        loadMs += cpuMillisecondsSince(loadStart);
        benchmark::DoNotOptimize(rows.size());

        state.PauseTiming();
        const std::clock_t anchorStart = std::clock();
        readWithPlainSteps(connection.handle());
        anchorMs += cpuMillisecondsSince(anchorStart);
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["load_cpu_ms"] = loadMs / iterations;
    state.counters["anchor_cpu_ms"] = anchorMs / iterations;
    state.counters["x_anchor"] = loadMs / anchorMs;
    state.SetItemsProcessed(state.iterations() * kEmployees);
}
BENCHMARK(BM_LoadEmployeeListRows)->Unit(benchmark::kMillisecond);

} // namespace

VEXLOW_BENCHMARK_MAIN()
