// The employee cost chart of a large company: its entries (each employee's annual cost with the confirmed SSP
// of the tax year replacing pay, as the visual reports load them) and the stacked bar chart built from them,
// set against what SQLite itself needs to step through the same rows. One file of 10,000 employees, each with
// a current record and an older version, one in five with a paid absence of exact SSP days and one in ten
// with an estimate.
#include "core/reporting/chart_cost_entries.h"
#include "core/utils/local_time_zone.h"
#include "shared/charts/bar_chart.h"
#include "shared/charts/chart_labels.h"
#include "shared/charts/cost_bars.h"
#include "support/plain_sqlite_steps.h"
#include "support/scripted_company.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>
#include <sqlite3.h>

namespace {

using vexlow::SqliteConnection;

constexpr int kEmployees = 10000;
constexpr qint64 kCompanyId = 1;
const QDateTime kNow(QDate(2026, 12, 14), QTime(12, 0));

QString companyFile() {
    static const QTemporaryDir folder;
    static const QString path =
        vexlow::bench::writeScriptedCompany(folder.filePath(QStringLiteral("bench.db")),
                                            vexlow::bench::kScriptedSickness, kEmployees, kCompanyId);
    return path;
}

// The outside anchor: SQLite's own step loop over the entries' query.
void readWithPlainSteps(sqlite3* db) {
    vexlow::bench::readWithPlainSteps(db, vexlow::chart_cost_entries::employeeEntriesSql().toUtf8(),
                                      kCompanyId);
}

void BM_AnchorPlainSqliteSteps(benchmark::State& state) {
    SqliteConnection connection = SqliteConnection::open(companyFile());
    for (auto _ : state)
        readWithPlainSteps(connection.handle());
    state.SetItemsProcessed(state.iterations() * kEmployees);
}
BENCHMARK(BM_AnchorPlainSqliteSteps)->Unit(benchmark::kMillisecond);

// The entries as the panel loads them, with the anchor timed beside each iteration (outside the measured
// time) so that "x_anchor" compares processor times on the same file in the same run.
void BM_EmployeeEntries(benchmark::State& state) {
    SqliteConnection connection = SqliteConnection::open(companyFile());
    const std::optional<vexlow::CompanyDefaults> defaults =
        vexlow::bench::latestDefaults(connection, kCompanyId);
    double loadMs = 0;
    double anchorMs = 0;
    for (auto _ : state) {
        const std::clock_t loadStart = std::clock();
        const QList<vexlow::VizEmpEntry> entries =
            vexlow::chart_cost_entries::employeeEntries(connection, kCompanyId, defaults, kNow);
        loadMs += vexlow::bench::cpuMillisecondsSince(loadStart);
        if (entries.size() != kEmployees)
            state.SkipWithError("not every employee was costed");
        state.PauseTiming();
        const std::clock_t anchorStart = std::clock();
        readWithPlainSteps(connection.handle());
        anchorMs += vexlow::bench::cpuMillisecondsSince(anchorStart);
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["load_cpu_ms"] = loadMs / iterations;
    state.counters["anchor_cpu_ms"] = anchorMs / iterations;
    state.counters["x_anchor"] = loadMs / anchorMs;
    state.SetItemsProcessed(state.iterations() * kEmployees);
}
BENCHMARK(BM_EmployeeEntries)->Unit(benchmark::kMillisecond)->Iterations(3);

// The stacked bar chart of every entry, as the employee cost report builds it.
void BM_BuildEmployeeChart(benchmark::State& state) {
    SqliteConnection connection = SqliteConnection::open(companyFile());
    const QList<vexlow::VizEmpEntry> entries = vexlow::chart_cost_entries::employeeEntries(
        connection, kCompanyId, vexlow::bench::latestDefaults(connection, kCompanyId), kNow);
    for (auto _ : state) {
        vexlow::BarChartSetup setup;
        QList<vexlow::CostStack> stacks;
        for (const vexlow::VizEmpEntry& entry : entries) {
            setup.categories.append(vexlow::chart_labels::initialName(entry.name));
            stacks.append({entry.payPart, entry.niPart, entry.pensionPart, entry.holidayPart,
                           entry.overheadPart, entry.sspPart});
        }
        setup.parts = vexlow::costBarParts(stacks, true);
        setup.scaleMax = vexlow::chart_cost_entries::employeeScale(entries);
        vexlow::BarChart chart(setup);
        chart.resize(900, 400);
        chart.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(chart.chart());
    }
    state.SetItemsProcessed(state.iterations() * kEmployees);
}
BENCHMARK(BM_BuildEmployeeChart)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    vexlow::readLocalTimeZoneOnce(); // as the application does at start
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
