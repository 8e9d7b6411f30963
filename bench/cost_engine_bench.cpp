// The cost engine: LabourCostCalculator::calculate per call, and annualEmployeeCost (its queries
// included) for every employee of a company of 10,000, set against SQLite's own step loop reading the
// same rows with statements prepared once.
#include "support/application_like_main.h"
#include "support/large_company.h"
#include "support/plain_sqlite_steps.h"

#include "core/costing/labour_cost_calculator.h"
#include "core/database/read_snapshot.h"
#include "core/database/row_cursor.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"
#include "core/sickness/ssp_reporting_service.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>
#include <sqlite3.h>

namespace {

using vexlow::SqliteConnection;
using vexlow::bench::cpuMillisecondsSince;
using vexlow::bench::kLargeCompanyId;
using vexlow::bench::kLargeCompanyNow;

// Size of the generated company passed to writeLargeCompany.
constexpr int kEmployees = 10000;

// The statics build the file on the first call only. Every later benchmark reuses the same file.
// The folder is declared first, so it exists before the path is made and keeps the file on disk
// until the program exits.
QString largeCompanyFile() {
    static const QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("large.db"));
        vexlow::bench::writeLargeCompany(file, kEmployees);
        return file;
    }();
    return path;
}

// A salaried employee with every input term given a value, including pay above the NI secondary
// threshold, a qualifying pension between its thresholds, overtime, and two bonus lines (one fixed
// annual and one percentage quarterly). Each call to calculate therefore has real work to do.
vexlow::LabourCostInputs salaried() {
    vexlow::LabourCostInputs inputs;
    inputs.payRate = 32000;
    inputs.payType = QStringLiteral("salary");
    inputs.payPeriod = QStringLiteral("annual");
    inputs.contractedHoursPerWeek = 37.5;
    inputs.workingDaysPerWeek = 5;
    inputs.holidayCalcMethod = QStringLiteral("fixed_days");
    inputs.holidayEntitlement = 28;
    inputs.pensionBasis = QStringLiteral("qualifying");
    inputs.employerPensionPct = 3;
    inputs.pensionLowerThreshold = 6240;
    inputs.pensionUpperThreshold = 50270;
    inputs.employerNiRate = 15;
    inputs.niSecondaryThreshold = 5000;
    inputs.uniformPpe = 150;
    inputs.training = 200;
    inputs.overtimeHoursPerWeek = 2;
    inputs.bonusLines = {vexlow::BonusLine{QStringLiteral("fixed"), 500.0, std::nullopt,
                                           QStringLiteral("annual"), std::nullopt},
                         vexlow::BonusLine{QStringLiteral("percentage"), std::nullopt, 2.5,
                                           QStringLiteral("quarterly"), std::nullopt}};
    return inputs;
}

// The inputs are built once, outside the loop, so only calculate is timed. DoNotOptimize on
// totalCost stops the result from being thrown away.
void BM_LabourCostCalculate(benchmark::State& state) {
    const vexlow::LabourCostInputs inputs = salaried();
    for (auto _ : state)
        benchmark::DoNotOptimize(vexlow::LabourCostCalculator::calculate(inputs).totalCost());
}
BENCHMARK(BM_LabourCostCalculate);

using Staff = QList<std::pair<vexlow::Employee, vexlow::EmploymentRecord>>;

// Each employee with the current record, read once outside the timing, as a team screen holds them.
Staff currentStaff(SqliteConnection& connection) {
    Staff staff;
    vexlow::RowCursor records(
        connection,
        QStringLiteral("SELECT * FROM employment_records WHERE company_id = ? AND is_current = 1"),
        {kLargeCompanyId});
    // Each current record looks up its employee by id with a cursor of its own. All of this runs
    // before any timing, so none of it is counted.
    while (records.next()) {
        const vexlow::EmploymentRecord record = vexlow::EmploymentRecord::fromCursor(records);
        vexlow::RowCursor person(connection, QStringLiteral("SELECT * FROM employees WHERE id = ?"),
                                 {record.employeeId});
        person.next();
        staff.append({vexlow::Employee::fromCursor(person), record});
    }
    return staff;
}

// The rows annualEmployeeCost reads for one employee: the current bonus lines, the sickness records and
// the pay versions, by the same statements.
struct PlainEmployeeRows {
    // The three statements are prepared once and reused for every employee, so the anchor pays
    // only for binding and stepping. The unary plus on company_id stops SQLite from using an index
    // on that column, so the versions lookup is driven by employee_id.
    explicit PlainEmployeeRows(sqlite3* db)
        : bonuses(db, "SELECT * FROM employee_bonuses WHERE employment_record_id = ? AND is_current = 1 "
                      "ORDER BY id"),
          sickness(db, "SELECT * FROM employee_sickness WHERE employee_id = ? AND company_id = ? "
                       "ORDER BY start_date DESC, id DESC"),
          versions(db, "SELECT * FROM employment_records WHERE employee_id = ? AND +company_id = ? "
                       "ORDER BY effective_date, id") {}

    // The bonus lines are keyed by the record's id, with 0 when the record has none. Sickness and
    // versions are keyed by the employee and company ids.
    void read(const vexlow::EmploymentRecord& record) {
        bonuses.read({record.id.value_or(0)});
        sickness.read({record.employeeId, record.companyId});
        versions.read({record.employeeId, record.companyId});
    }

    vexlow::bench::PlainStatement bonuses;
    vexlow::bench::PlainStatement sickness;
    vexlow::bench::PlainStatement versions;
};

// Both loops run inside one read transaction, as the application costs a whole company.
// "us_per_employee" is the engine's processor time per employee, "anchor_us_per_employee" the plain
// read's, and "x_anchor" the one over the other.
void BM_AnnualEmployeeCost(benchmark::State& state) {
    SqliteConnection connection = SqliteConnection::open(largeCompanyFile());
    // Default-constructed defaults, not read from the file, so every employee is costed with the
    // same company settings.
    const vexlow::CompanyDefaults defaults;
    const Staff staff = currentStaff(connection);
    PlainEmployeeRows plain(connection.handle());
    double engineMs = 0;
    double anchorMs = 0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        double total = 0;
        {
            // The snapshot's scope closes before the clock is read, so ending the read transaction
            // is part of the engine's time.
            const vexlow::ReadSnapshot snapshot(connection);
            for (const auto& [employee, record] : staff)
                total += vexlow::SspReportingService::annualEmployeeCost(connection, employee, record,
                                                                         defaults, kLargeCompanyNow)
                             .totalCost();
        }
        engineMs += cpuMillisecondsSince(start);
        benchmark::DoNotOptimize(total);

        // The anchor runs with timing paused. Its BEGIN and COMMIT match the snapshot above, so
        // both loops read inside one transaction and the comparison stays fair.
        state.PauseTiming();
        const std::clock_t anchorStart = std::clock();
        sqlite3_exec(connection.handle(), "BEGIN", nullptr, nullptr, nullptr);
        for (const auto& member : staff)
            plain.read(member.second);
        sqlite3_exec(connection.handle(), "COMMIT", nullptr, nullptr, nullptr);
        anchorMs += cpuMillisecondsSince(anchorStart);
        state.ResumeTiming();
    }
    // Total employee costings over the whole run. For example, 3 iterations of 10,000 staff give
    // 30,000, and milliseconds divided by that and multiplied by 1000 give microseconds per
    // employee.
    const double perEmployee = static_cast<double>(state.iterations()) * static_cast<double>(staff.size());
    state.counters["employees"] = static_cast<double>(staff.size());
    state.counters["us_per_employee"] = engineMs / perEmployee * 1000;
    state.counters["anchor_us_per_employee"] = anchorMs / perEmployee * 1000;
    // Both totals cover the same number of iterations, so this ratio equals the ratio of the
    // per-employee times.
    state.counters["x_anchor"] = engineMs / anchorMs;
    state.SetItemsProcessed(static_cast<qint64>(perEmployee));
}
BENCHMARK(BM_AnnualEmployeeCost)->Unit(benchmark::kMillisecond);

} // namespace

VEXLOW_BENCHMARK_MAIN()
