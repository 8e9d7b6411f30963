// The dashboard's load: the demo company from an empty screen to its first full frame, and a company of
// 10,000 employees, whose counts and lists must show well before its chart. Each is set against SQLite's own
// step loop over the chart's rows in the same run.
#include "core/database/database_helper.h"
#include "core/database/schema_migrations.h"
#include "core/demo_data/demo_data_service.h"
#include "core/reporting/chart_cost_entries.h"
#include "core/reporting/dashboard_data.h"
#include "core/state/app_state.h"
#include "core/utils/local_time_zone.h"
#include "features/dashboard/dashboard_screen.h"
#include "platform/platform_services.h"
#include "support/plain_sqlite_steps.h"
#include "support/scripted_company.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

using vexlow::SqliteConnection;

constexpr int kEmployees = 10000;
// The company id that writeScriptedCompany is given for the large file, which loadFigures and
// fullFrame use directly.
constexpr qint64 kLargeCompanyId = 1;
// A fixed date keeps the results independent of the run date. The script's subcontractor expiry
// dates are 2026-11-01 plus i days, so subcontractors 1 to 42 have expired before this date,
// number 43 expires on it, and the rest expire later.
const QDate kToday(2026, 12, 14);

// On top of the scripted staff: 200 projects and 300 insured subcontractors.
const char* const kProjectsAndSubcontractors = R"sql(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)
INSERT INTO projects (company_id, project_name, status, updated_at)
SELECT 1, 'Project ' || i, CASE WHEN i % 2 = 0 THEN 'active' ELSE 'quoted' END,
       datetime('2026-01-01', '+' || i || ' hours') FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)
INSERT INTO subcontractors (id, entity_type, first_name, last_name, public_liability_expiry)
SELECT i, 'sole_trader', 'Sub', 'Trader' || i, date('2026-11-01', '+' || i || ' days') FROM n;
INSERT INTO subcontractor_company_links (subcontractor_id, company_id, trade, rate_type, rate_amount,
    effective_date, is_current)
SELECT id, 1, 'Roofer', 'day_rate', 200, '2025-01-01', 1 FROM subcontractors;
)sql";

// One directory, kept until exit, holds both the demo and the large database files.
QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// Built on the first call with the extra projects and subcontractors added to the scripted staff.
// Later calls return the same path.
QString largeCompanyFile() {
    static const QString path =
        vexlow::bench::writeScriptedCompany(folder().filePath(QStringLiteral("large.db")),
                                            kProjectsAndSubcontractors, kEmployees, kLargeCompanyId);
    return path;
}

// Builds the demo database once: the schema first, then the demo install, which needs the tables
// in place.
QString demoFile() {
    static const QString path = [] {
        const QString file = folder().filePath(QStringLiteral("demo.db"));
        SqliteConnection connection = SqliteConnection::open(file);
        vexlow::prepareSchema(connection);
        vexlow::DemoDataService::install(connection);
        return file;
    }();
    return path;
}

// The demo company with the most people, the one whose dashboard has the most to show.
qint64 busiestDemoCompany(SqliteConnection& connection) {
    // Groups the current records by company and takes the company with the highest count. When
    // there are no current records at all, the result falls back to 0.
    return vexlow::firstIntValue(connection.query(QStringLiteral(
                                     "SELECT company_id FROM employment_records WHERE is_current = 1 "
                                     "GROUP BY company_id ORDER BY COUNT(*) DESC LIMIT 1")))
        .value_or(0);
}

// One pass of SQLite's plain step loop over the chart entries' own query for the company, measured
// in processor time with std::clock.
double anchorMs(SqliteConnection& connection, qint64 companyId) {
    const std::clock_t start = std::clock();
    vexlow::bench::readWithPlainSteps(connection.handle(),
                                      vexlow::chart_cost_entries::employeeEntriesSql().toUtf8(), companyId);
    return vexlow::bench::cpuMillisecondsSince(start);
}

// Every platform call returns a default result or does nothing, so a dashboard screen can be built
// without opening URLs, files, printers or update checks.
class NoPlatform final : public vexlow::PlatformServices {
public:
    vexlow::PlatformResult openUrl(const QUrl&) override { return {}; }
    vexlow::PlatformResult openFile(const QString&) override { return {}; }
    void setUpdateFeedUrl(const QUrl&) override {}
    void checkForUpdates(std::function<void(vexlow::PlatformResult)>) override {}
    vexlow::PlatformResult printPdf(const QString&) override { return {}; }
    vexlow::PlatformResult sharePdf(const QString&) override { return {}; }
};

// The counts, lists and alerts rows (the part shown first), then the chart's entries, each in processor time
// with the anchor beside it.
void loadFigures(benchmark::State& state, const QString& file, bool largest) {
    SqliteConnection connection = SqliteConnection::open(file);
    // The large file uses its known id, while the demo file is searched for its busiest company.
    const qint64 companyId = largest ? kLargeCompanyId : busiestDemoCompany(connection);
    const std::optional<vexlow::CompanyDefaults> defaults =
        vexlow::bench::latestDefaults(connection, companyId);
    double summaryMs = 0;
    double chartMs = 0;
    double anchor = 0;
    for (auto _ : state) {
        std::clock_t start = std::clock();
        const vexlow::DashboardData data = vexlow::dashboard_data::loadSummary(connection, companyId, kToday);
        summaryMs += vexlow::bench::cpuMillisecondsSince(start);
        start = std::clock();
        const QList<vexlow::EmpCostEntry> entries =
            vexlow::dashboard_data::costEntries(connection, companyId, defaults, kToday);
        chartMs += vexlow::bench::cpuMillisecondsSince(start);
        // The chart must cost exactly the employees the summary counts as active. An empty list
        // also fails, since a comparison with nothing costed would mean nothing.
        if (entries.size() != data.activeEmployees || entries.isEmpty())
            state.SkipWithError("not every employee was costed");
        state.PauseTiming();
        anchor += anchorMs(connection, companyId);
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["summary_cpu_ms"] = summaryMs / iterations;
    state.counters["chart_cpu_ms"] = chartMs / iterations;
    state.counters["anchor_cpu_ms"] = anchor / iterations;
    // Summary and chart time together against the anchor, from totals over the same iterations.
    state.counters["x_anchor"] = (summaryMs + chartMs) / anchor;
}

void BM_DemoCompanyFigures(benchmark::State& state) {
    loadFigures(state, demoFile(), false);
}
BENCHMARK(BM_DemoCompanyFigures)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LargeCompanyFigures(benchmark::State& state) {
    loadFigures(state, largeCompanyFile(), true);
}
BENCHMARK(BM_LargeCompanyFigures)->Unit(benchmark::kMillisecond)->Iterations(3);

// Wall time from creating the screen to its first frame with everything in it (figures, chart on its
// worker, panels laid out and painted); the news has no feeds to wait for.
void fullFrame(benchmark::State& state, const QString& file, bool largest) {
    // Points the shared helper at this file so that AppState loads its companies from it.
    vexlow::DatabaseHelper::instance().useDatabaseFile(file);
    vexlow::AppState appState;
    appState.loadCompanies();
    SqliteConnection connection = SqliteConnection::open(file);
    const qint64 companyId = largest ? kLargeCompanyId : busiestDemoCompany(connection);
    // Selects the company whose id matches. If none matches, no company is selected.
    for (const vexlow::Company& company : appState.companies())
        if (company.id == companyId)
            appState.selectCompany(company);
    NoPlatform platform;
    double firstFigures = 0;
    double wall = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // A new screen on each iteration, so every measurement starts from creation.
        vexlow::DashboardScreen screen({appState, platform}, vexlow::NewsSettings{});
        screen.resize(960, 620);
        screen.show();
        bool figuresSeen = false;
        // Events are handled in slices of at most 5 ms, so data() is checked often. The first time
        // it is set, the elapsed time counts as the figures' arrival.
        while (screen.isLoading()) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            if (!figuresSeen && screen.data()) {
                figuresSeen = true;
                firstFigures += static_cast<double>(timer.nsecsElapsed()) / 1e6;
            }
        }
        // A final pass handles any pending layout and paint events. grab then renders the whole
        // screen, so the timer stops only after a complete frame.
        QApplication::processEvents();
        benchmark::DoNotOptimize(screen.grab());
        wall += static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["figures_wall_ms"] = firstFigures / iterations;
    state.counters["full_frame_wall_ms"] = wall / iterations;
    // Measured once after the loop in processor time, while the other two counters are wall times.
    state.counters["anchor_cpu_ms"] = anchorMs(connection, companyId);
    vexlow::DatabaseHelper::instance().useDatabaseFile({});
}

void BM_DemoCompanyFirstFullFrame(benchmark::State& state) {
    fullFrame(state, demoFile(), false);
}
BENCHMARK(BM_DemoCompanyFirstFullFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_LargeCompanyFirstFullFrame(benchmark::State& state) {
    fullFrame(state, largeCompanyFile(), true);
}
BENCHMARK(BM_LargeCompanyFirstFullFrame)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    vexlow::readLocalTimeZoneOnce(); // as the application does at start
    // Set before the QApplication is constructed, because the platform plugin is chosen at
    // construction. The offscreen platform lets screens show and grab without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Test mode redirects QStandardPaths locations to test directories, so the benchmark does not
    // touch the user's real application data.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
