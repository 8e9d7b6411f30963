// Report documents at scale: an Employee List of 5,000 employees (over 100 landscape pages) and a Team Cost
// Report of 1,000 employees, with gathering the data and writing the PDF timed apart. The team's data
// gathering is set against SQLite's own step loop over the same team rows from the same file, and its cost
// per employee against the cost engine's own per-employee path (annualEmployeeCost) over the same rows.
#include "support/plain_sqlite_steps.h"

#include "core/database/row_cursor.h"
#include "core/database/schema_migrations.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"
#include "core/reporting/current_staff.h"
#include "core/reporting/report_lists.h"
#include "core/reporting/team_cost_report_data.h"
#include "core/sickness/ssp_reporting_service.h"
#include "core/utils/local_time_zone.h"
#include "reports/report_documents.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>
#include <sqlite3.h>

namespace {

using vexlow::SqliteConnection;

constexpr int kListEmployees = 5000;
constexpr int kTeamEmployees = 1000;
constexpr qint64 kListCompany = 1;
constexpr qint64 kTeamCompany = 2;
const QDateTime kNow(QDate(2025, 6, 1), QTime(12, 0));

// Company 1 holds the list's employees, company 2 the team's, each with a current record and one older
// version; every tenth team member has a confirmed SSP payment on exact days in the tax year.
const char* const kStaff = R"sql(
INSERT INTO companies (id, name) VALUES (1, 'List Ltd'), (2, 'Team Ltd');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < @list + @team)
INSERT INTO employees (id, first_name, last_name, employee_number, email, date_of_birth)
SELECT i, 'First' || i, 'Last' || (i * 7919 % 10007), 'E' || i, 'person' || i || '@example.test',
       date('1960-01-01', '+' || (i * 37 % 16800) || ' days') FROM n;
INSERT INTO employment_records (employee_id, company_id, job_title, department, pay_type, pay_rate, pay_period,
    start_date, effective_date, is_current, uniform_ppe)
SELECT id, CASE WHEN id <= @list THEN 1 ELSE 2 END, 'Role ' || (id % 40), 'Dept ' || (id % 7),
       CASE WHEN id % 3 = 0 THEN 'salary' ELSE 'hourly' END,
       CASE WHEN id % 3 = 0 THEN 24000 + id ELSE 11 + (id % 20) END, 'annual',
       CASE WHEN is_current = 1 THEN '2022-01-01T00:00:00.000' ELSE '2020-01-01T00:00:00.000' END,
       CASE WHEN is_current = 1 THEN '2022-01-01T00:00:00.000' ELSE '2020-01-01T00:00:00.000' END,
       is_current, 150
FROM employees, (SELECT 1 AS is_current UNION ALL SELECT 0);
INSERT INTO employee_sickness (employee_id, company_id, start_date, end_date, qualifying_weekdays,
    qualifying_days, ssp_dates, calculation_basis, amount, status)
SELECT id, 2, '2025-05-05T00:00:00.000Z', '2025-05-09T00:00:00.000Z', '1,2,3,4,5', 5,
       '["2025-05-08T00:00:00.000Z","2025-05-09T00:00:00.000Z"]', 'manual', 49.3, 'paid'
FROM employees WHERE id > @list AND id % 10 = 0;
)sql";

QString staffFile() {
    static const QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("bench.db"));
        SqliteConnection connection = SqliteConnection::open(file);
        vexlow::prepareSchema(connection);
        connection.executeScript(QString::fromLatin1(kStaff)
                                     .replace(QStringLiteral("@list"), QString::number(kListEmployees))
                                     .replace(QStringLiteral("@team"), QString::number(kTeamEmployees)));
        return file;
    }();
    return path;
}

vexlow::PdfLetterhead letterhead(const QString& title) {
    return {QStringLiteral("Bench Ltd"), title,
            QStringLiteral("This document contains confidential commercial information.")};
}

using vexlow::bench::cpuMillisecondsSince;

// The outside anchor: SQLite's own step loop over the team's query.
void readTeamWithPlainSteps(sqlite3* db) {
    vexlow::bench::readWithPlainSteps(db, vexlow::report_data::teamEmployeesSql().toUtf8(), kTeamCompany);
}

void BM_EmployeeListGather(benchmark::State& state) {
    SqliteConnection connection = SqliteConnection::open(staffFile());
    for (auto _ : state)
        benchmark::DoNotOptimize(vexlow::report_data::employeeList(connection, kListCompany).size());
    state.SetItemsProcessed(state.iterations() * kListEmployees);
}
BENCHMARK(BM_EmployeeListGather)->Unit(benchmark::kMillisecond);

void BM_EmployeeListWrite(benchmark::State& state) {
    SqliteConnection connection = SqliteConnection::open(staffFile());
    const QList<vexlow::EmployeeListEntry> employees =
        vexlow::report_data::employeeList(connection, kListCompany);
    const QDate today = kNow.date();
    double cpuMs = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        const QByteArray pdf = vexlow::report_documents::employeeList(
            letterhead(QStringLiteral("Employee List")), employees, today);
        cpuMs += cpuMillisecondsSince(start);
        bytes = pdf.size();
    }
    // The page count, from the page objects the writer made.
    const QByteArray pdf =
        vexlow::report_documents::employeeList(letterhead(QStringLiteral("Employee List")), employees, today);
    const double pages = static_cast<double>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") +
                                             pdf.count("/Type /Page "));
    const double iterations = static_cast<double>(state.iterations());
    state.counters["pages"] = pages;
    state.counters["kbytes"] = static_cast<double>(bytes) / 1024;
    state.counters["cpu_ms_per_100_pages"] = cpuMs / iterations / pages * 100;
    state.SetItemsProcessed(state.iterations() * kListEmployees);
}
BENCHMARK(BM_EmployeeListWrite)->Unit(benchmark::kMillisecond);

// The team's data with each iteration's plain step loop and the cost engine's own per-employee path timed
// beside it (outside the measured time): "x_anchor" is the gathering's processor time over SQLite's loop,
// "x_engine" over the engine's.
void BM_TeamCostGather(benchmark::State& state) {
    SqliteConnection connection = SqliteConnection::open(staffFile());
    const vexlow::CompanyDefaults defaults;
    // The engine's inputs, read once outside the timing: each employee and current record of the team.
    QList<std::pair<vexlow::Employee, vexlow::EmploymentRecord>> team;
    {
        vexlow::RowCursor records(
            connection,
            QStringLiteral("SELECT * FROM employment_records WHERE company_id = ? AND is_current = 1"),
            {kTeamCompany});
        while (records.next()) {
            const vexlow::EmploymentRecord record = vexlow::EmploymentRecord::fromCursor(records);
            vexlow::RowCursor person(connection, QStringLiteral("SELECT * FROM employees WHERE id = ?"),
                                     {record.employeeId});
            person.next();
            team.append({vexlow::Employee::fromCursor(person), record});
        }
    }
    double gatherMs = 0;
    double anchorMs = 0;
    double engineMs = 0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        const vexlow::TeamCostReportData data =
            vexlow::report_data::teamCost(connection, kTeamCompany, defaults, {}, kNow);
        gatherMs += cpuMillisecondsSince(start);
        benchmark::DoNotOptimize(data.rows.size());

        state.PauseTiming();
        const std::clock_t anchorStart = std::clock();
        readTeamWithPlainSteps(connection.handle());
        anchorMs += cpuMillisecondsSince(anchorStart);
        const std::clock_t engineStart = std::clock();
        double total = 0;
        for (const auto& [employee, record] : team)
            total +=
                vexlow::SspReportingService::annualEmployeeCost(connection, employee, record, defaults, kNow)
                    .totalCost();
        engineMs += cpuMillisecondsSince(engineStart);
        benchmark::DoNotOptimize(total);
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["gather_cpu_ms"] = gatherMs / iterations;
    state.counters["anchor_cpu_ms"] = anchorMs / iterations;
    state.counters["x_anchor"] = gatherMs / anchorMs;
    state.counters["us_per_employee"] = gatherMs / iterations / kTeamEmployees * 1000;
    state.counters["engine_us_per_employee"] = engineMs / iterations / kTeamEmployees * 1000;
    state.counters["x_engine"] = gatherMs / engineMs;
    state.SetItemsProcessed(state.iterations() * kTeamEmployees);
}
BENCHMARK(BM_TeamCostGather)->Unit(benchmark::kMillisecond);

void BM_TeamCostWrite(benchmark::State& state) {
    SqliteConnection connection = SqliteConnection::open(staffFile());
    const vexlow::TeamCostReportData data =
        vexlow::report_data::teamCost(connection, kTeamCompany, vexlow::CompanyDefaults(), {}, kNow);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            vexlow::report_documents::teamCost(letterhead(QStringLiteral("Team Cost Report")), data).size());
    }
    state.SetItemsProcessed(state.iterations() * kTeamEmployees);
}
BENCHMARK(BM_TeamCostWrite)->Unit(benchmark::kMillisecond);

} // namespace

// Documents need the font database, so a headless GUI application lives for the run.
int main(int argc, char** argv) {
    vexlow::readLocalTimeZoneOnce(); // as the application does at start
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
