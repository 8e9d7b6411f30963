// The Cost Forecast of a company of 10,000 employees for the next 6 April, with a 3 % rise and pay raised to
// the minimum wage: every employee costed today as the screens cost them and at each step to the date. Set
// against the company's annual costing pass on the same file in the same run: the Team Cost Report's data
// without a date range, which costs every employee for the year once. The goal is at most twice the pass.
// Staff from the shared scripted company with its sickness, a pay version entered from 1 March 2027 for every
// eighth employee, and minimum wage rates from April 2026 and April 2027.
#include "support/application_like_main.h"
#include "support/plain_sqlite_steps.h"
#include "support/scripted_company.h"

#include "core/forecast/cost_forecast.h"
#include "core/reporting/team_cost_report_data.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>
#include <string>

namespace {

using vexlow::SqliteConnection;

constexpr int kEmployees = 10000;
constexpr qint64 kCompanyId = 1;
const QDateTime kNow(QDate(2026, 12, 14), QTime(12, 0));

const char* const kForecastRows = R"sql(
INSERT INTO employment_records (employee_id, company_id, job_title, pay_type, pay_rate, pay_period,
    start_date, effective_date, is_current, is_apprentice, uniform_ppe)
SELECT employee_id, company_id, job_title, pay_type, pay_rate * 1.04, pay_period, start_date,
       '2027-03-01T00:00:00.000', 0, is_apprentice, uniform_ppe
FROM employment_records WHERE is_current = 1 AND employee_id % 8 = 0;
INSERT INTO minimum_wage_rates (effective_from, rate_21_and_over, rate_18_to_20, rate_under_18, rate_apprentice)
VALUES ('2026-04-01T00:00:00.000', 12.21, 10.0, 7.55, 7.55), ('2027-04-01T00:00:00.000', 12.71, 10.85, 8.0, 8.0);
)sql";

QString companyFile() {
    static const QTemporaryDir folder;
    static const std::string extras = std::string(vexlow::bench::kScriptedSickness) + kForecastRows;
    static const QString path = vexlow::bench::writeScriptedCompany(
        folder.filePath(QStringLiteral("bench.db")), extras.c_str(), kEmployees, kCompanyId);
    return path;
}

vexlow::ForecastScenario scenario() {
    vexlow::ForecastScenario scenario;
    scenario.on = vexlow::forecast_scenario::nextSixthApril(kNow.date());
    scenario.raisePct = 3;
    scenario.upliftToMinimumWage = true;
    return scenario;
}

double annualPassMs(SqliteConnection& connection, const vexlow::CompanyDefaults& defaults) {
    const std::clock_t start = std::clock();
    const vexlow::TeamCostReportData pass =
        vexlow::report_data::teamCost(connection, kCompanyId, defaults, {}, kNow);
    benchmark::DoNotOptimize(pass.total.totalCost());
    return vexlow::bench::cpuMillisecondsSince(start);
}

// The anchor alone: every employee's annual true cost, once.
void BM_AnnualCostingPass(benchmark::State& state) {
    SqliteConnection connection = SqliteConnection::open(companyFile());
    const vexlow::CompanyDefaults defaults = *vexlow::bench::latestDefaults(connection, kCompanyId);
    double passMs = 0;
    for (auto _ : state)
        passMs += annualPassMs(connection, defaults);
    state.counters["annual_pass_cpu_ms"] = passMs / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kEmployees);
}
BENCHMARK(BM_AnnualCostingPass)->Unit(benchmark::kMillisecond)->Iterations(5);

// The forecast, with the pass timed beside each iteration (outside the measured time), so that "x_pass"
// compares processor times on the same file in the same run.
void BM_Forecast(benchmark::State& state) {
    SqliteConnection connection = SqliteConnection::open(companyFile());
    const vexlow::CompanyDefaults defaults = *vexlow::bench::latestDefaults(connection, kCompanyId);
    double forecastMs = 0;
    double passMs = 0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        const vexlow::CostForecast forecast =
            vexlow::CostForecastService::forecast(connection, kCompanyId, scenario(), kNow);
        forecastMs += vexlow::bench::cpuMillisecondsSince(start);
        if (forecast.employees.size() != kEmployees || forecast.annualTotal.difference() == 0)
            state.SkipWithError("the forecast did not cost every employee");
        state.PauseTiming();
        passMs += annualPassMs(connection, defaults);
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["forecast_cpu_ms"] = forecastMs / iterations;
    state.counters["annual_pass_cpu_ms"] = passMs / iterations;
    state.counters["x_pass"] = forecastMs / passMs;
    state.SetItemsProcessed(state.iterations() * kEmployees);
}
BENCHMARK(BM_Forecast)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

VEXLOW_BENCHMARK_MAIN()
