// The Charge-out Rates data of a company of 10,000 employees: every employee's annual true cost spread over
// paid and productive hours, grouped by job title, with the company's sickness average and settings read
// first. Set against the company's annual costing pass measured in the same run on the same file: the Team
// Cost Report's data without a date range, which costs every employee for the year the same way. The goal is
// at most 1.2 times the pass. Staff from the shared scripted company, with a paid absence for every fifth
// employee and an estimate for every tenth, and the company's productive-time settings saved.
#include "support/application_like_main.h"
#include "support/plain_sqlite_steps.h"
#include "support/scripted_company.h"

#include "core/reporting/charge_out_rates_data.h"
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

// Productive-time settings with every deduction and charge-out term in use, after the scripted sickness.
const char* const kProductiveTime = R"sql(
INSERT INTO productive_time_settings (company_id, bank_holiday_days, training_days, non_productive_pct,
    target_margin_pct, overhead_recovery_pct, effective_date)
VALUES (1, 0, 2, 10, 25, 5, '2026-04-06T00:00:00.000');
)sql";

QString companyFile() {
    static const QTemporaryDir folder;
    static const std::string extras = std::string(vexlow::bench::kScriptedSickness) + kProductiveTime;
    static const QString path = vexlow::bench::writeScriptedCompany(
        folder.filePath(QStringLiteral("bench.db")), extras.c_str(), kEmployees, kCompanyId);
    return path;
}

// The charge-out data with the annual costing pass timed beside each iteration (outside the measured time),
// so that "x_pass" compares processor times on the same file in the same run.
void BM_ChargeOutRates(benchmark::State& state) {
    SqliteConnection connection = SqliteConnection::open(companyFile());
    const vexlow::CompanyDefaults defaults = *vexlow::bench::latestDefaults(connection, kCompanyId);
    double chargeOutMs = 0;
    double passMs = 0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        const vexlow::ChargeOutRatesData data =
            vexlow::report_data::chargeOutRates(connection, kCompanyId, defaults, kNow);
        chargeOutMs += vexlow::bench::cpuMillisecondsSince(start);
        if (data.employees != kEmployees)
            state.SkipWithError("not every employee was costed");

        state.PauseTiming();
        const std::clock_t passStart = std::clock();
        const vexlow::TeamCostReportData pass =
            vexlow::report_data::teamCost(connection, kCompanyId, defaults, {}, kNow);
        passMs += vexlow::bench::cpuMillisecondsSince(passStart);
        benchmark::DoNotOptimize(pass.total.totalCost());
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["charge_out_cpu_ms"] = chargeOutMs / iterations;
    state.counters["annual_pass_cpu_ms"] = passMs / iterations;
    state.counters["x_pass"] = chargeOutMs / passMs;
    state.SetItemsProcessed(state.iterations() * kEmployees);
}
BENCHMARK(BM_ChargeOutRates)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

VEXLOW_BENCHMARK_MAIN()
