// The minimum wage check of a company of 10,000 employees, as the dashboard, the employee list and the
// document run it: the staff query, the rates, and both checks of every employee. Set against SQLite's own
// step loop over the same rows of the same file in the same run.
#include "core/minimum_wage/minimum_wage_service.h"
#include "support/application_like_main.h"
#include "support/plain_sqlite_steps.h"
#include "support/scripted_company.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

using vexlow::SqliteConnection;

constexpr int kEmployees = 10000;
constexpr qint64 kCompanyId = 1;
const QDate kToday(2026, 12, 14);

QString companyFile() {
    static const QTemporaryDir folder;
    static const QString path = vexlow::bench::writeScriptedCompany(
        folder.filePath(QStringLiteral("bench.db")), "", kEmployees, kCompanyId);
    return path;
}

double anchorMs(SqliteConnection& connection) {
    const std::clock_t start = std::clock();
    vexlow::bench::readWithPlainSteps(connection.handle(), vexlow::MinimumWageService::staffSql().toUtf8(),
                                      kCompanyId);
    return vexlow::bench::cpuMillisecondsSince(start);
}

// Processor time of each check, with the anchor timed beside it outside the measured time.
void BM_CheckLargeCompany(benchmark::State& state) {
    SqliteConnection connection = SqliteConnection::open(companyFile());
    double checkMs = 0;
    double anchor = 0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        const vexlow::CompanyMinimumWageCheck check =
            vexlow::MinimumWageService::checkCompany(connection, kCompanyId, kToday);
        checkMs += vexlow::bench::cpuMillisecondsSince(start);
        if (check.employees.size() != kEmployees)
            state.SkipWithError("not every employee was checked");
        benchmark::DoNotOptimize(check.belowToday());
        state.PauseTiming();
        anchor += anchorMs(connection);
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["check_cpu_ms"] = checkMs / iterations;
    state.counters["anchor_cpu_ms"] = anchor / iterations;
    state.counters["x_anchor"] = checkMs / anchor;
    state.SetItemsProcessed(state.iterations() * kEmployees);
}
BENCHMARK(BM_CheckLargeCompany)->Unit(benchmark::kMillisecond);

} // namespace

VEXLOW_BENCHMARK_MAIN()
