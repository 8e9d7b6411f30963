/*
 * Builds the Team Cost Report. It first settles the period from the config, then visits each
 * current employee at the company. Each employee gets either an annual cost or the sum of their
 * pay bands in the period, and a total row sums them all. Every read happens while one
 * ReadSnapshot is held.
 */
#include "core/reporting/team_cost_report_data.h"

#include "core/database/read_snapshot.h"
#include "core/reporting/current_staff.h"
#include "core/reporting/period_cost_service.h"
#include "core/sickness/ssp_reporting_service.h"

namespace vexlow::report_data {
namespace {

// Each band's breakdown is collected and summed. An employee without an id is costed as id 0.
LabourCostBreakdown periodCost(SqliteConnection& connection, qint64 companyId,
                               const CompanyDefaults& defaults, const Employee& employee,
                               const QDateTime& from, const QDateTime& to, const QDateTime& now) {
    QList<LabourCostBreakdown> breakdowns;
    for (const CostBand& band : PeriodCostService::computePeriodCost(
             connection, companyId, from, to, defaults, employee, employee.id.value_or(0), now))
        breakdowns.append(band.breakdown);
    return PeriodCostService::sumBreakdowns(breakdowns);
}

} // namespace

TeamCostReportData teamCost(SqliteConnection& connection, qint64 companyId, const CompanyDefaults& defaults,
                            const ReportConfig& config, const QDateTime& now) {
    TeamCostReportData data;
    data.hasDateRange = config.hasDateRange();
    // Chosen dates are taken at midnight, so an end date of 31 March means 31 March 00:00. An open
    // start uses the tax year start for `now`, and an open end uses `now` itself.
    const QDateTime from =
        config.from ? QDateTime(*config.from, QTime(0, 0)) : SspReportingService::taxYearStart(now);
    const QDateTime to = config.to ? QDateTime(*config.to, QTime(0, 0)) : now;
    if (data.hasDateRange) {
        data.from = from.date();
        data.to = to.date();
    }

    // The snapshot is declared before the employee walk and lives to the end of the function, so
    // the rows and the total come from one state of the file.
    const ReadSnapshot snapshot(connection); // every row of the report from one state of the file
    QList<LabourCostBreakdown> breakdowns;
    forEachCurrentEmployee(
        connection, companyId, [&](const Employee& employee, const EmploymentRecord& record) {
            const LabourCostBreakdown breakdown =
                data.hasDateRange
                    ? periodCost(connection, companyId, defaults, employee, from, to, now)
                    : SspReportingService::annualEmployeeCost(connection, employee, record, defaults, now);
            data.rows.append({employee.displayName(), breakdown});
            breakdowns.append(breakdown);
        });
    // The total is summed from the very breakdowns placed in the rows, so it matches them.
    data.total = PeriodCostService::sumBreakdowns(breakdowns);
    return data;
}

} // namespace vexlow::report_data
