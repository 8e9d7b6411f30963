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

namespace {

using vexlow::SqliteConnection;

constexpr int kEmployees = 10000;
constexpr qint64 kCompanyId = 1;
const QDateTime kNow(QDate(2026, 12, 14), QTime(12, 0));

const char* const kExtras = R"sql(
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
INSERT INTO productive_time_settings (company_id, bank_holiday_days, training_days, non_productive_pct,
    target_margin_pct, overhead_recovery_pct, effective_date)
VALUES (1, 0, 2, 10, 25, 5, '2026-04-06T00:00:00.000');
)sql";

QString companyFile() {
    static const QTemporaryDir folder;
    static const QString path = vexlow::bench::writeScriptedCompany(
        folder.filePath(QStringLiteral("bench.db")), kExtras, kEmployees, kCompanyId);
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
