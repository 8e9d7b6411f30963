/*
 * Costs an employee over a report period that may cross pay changes. Each pay version in force
 * gets its own band: its annual breakdown is worked out from that record and the defaults, scaled
 * by the band's share of a year, then passed to the SSP adjustment with the same fraction and the
 * band's dates. sumBreakdowns adds the bands' breakdowns field by field to give the period total.
 */
#include "core/reporting/period_cost_service.h"

#include "core/costing/employment_cost_inputs.h"
#include "core/costing/labour_cost_calculator.h"
#include "core/employment/current_employment.h"
#include "core/employment/employment_history_service.h"
#include "core/employment/pay_versions.h"
#include "core/sickness/ssp_reporting_service.h"

namespace vexlow {
namespace {

// The average length of a year counting leap years, so a full year's band scales by very nearly 1.
constexpr double kDaysPerYear = 365.25;

// Multiplies every field listed by LabourCostBreakdown::fields() through its member pointer, so
// the scaling keeps up with that list.
LabourCostBreakdown scaled(const LabourCostBreakdown& breakdown, double factor) {
    LabourCostBreakdown result;
    for (const LabourCostBreakdown::Field& field : LabourCostBreakdown::fields())
        result.*field.value = breakdown.*field.value * factor;
    return result;
}

// The band's dates as midnight times, the form the SSP adjustment is given.
QDateTime startOf(const QDate& day) {
    return QDateTime(day, QTime(0, 0));
}

} // namespace

QList<CostBand> PeriodCostService::computePeriodCost(SqliteConnection& connection, qint64 companyId,
                                                     const QDateTime& from, const QDateTime& to,
                                                     const CompanyDefaults& defaults,
                                                     const Employee& employee, qint64 employeeId,
                                                     const QDateTime& now) {
    QList<CostBand> bands;
    for (const PayBand& band :
         pay_versions::payBands(EmploymentHistoryService::versions(connection, employeeId, companyId),
                                from.date(), to.date(), now.date())) {
        const EmploymentRecord& record = band.record;
        const AgeReliefs reliefs = ageReliefs(employee, record, now.date());
        const LabourCostBreakdown annual = LabourCostCalculator::calculate(
            employmentCostInputs(record, defaults, currentBonusLines(connection, record.id), reliefs));
        // For example, a band of 73 days gives a fraction of 73 / 365.25 ≈ 0.1999.
        const int days = static_cast<int>(band.days());
        const double fraction = days / kDaysPerYear;
        // The scaled breakdown and the same fraction go in together, so the SSP adjustment works
        // at the band's scale rather than the year's.
        const LabourCostBreakdown adjusted = SspReportingService::adjustEmployee(
            connection, reliefs.isApprenticeUnder25, companyId, scaled(annual, fraction), record, defaults,
            employeeId, {startOf(band.start), startOf(band.end), reliefs.isUnder21, fraction});
        bands.append(CostBand{record, band.start, band.end, days, adjusted});
    }
    return bands;
}

// Field by field over the same member-pointer list as scaled; an empty list gives a
// default-constructed breakdown.
LabourCostBreakdown PeriodCostService::sumBreakdowns(const QList<LabourCostBreakdown>& breakdowns) {
    LabourCostBreakdown sum;
    for (const LabourCostBreakdown& breakdown : breakdowns) {
        for (const LabourCostBreakdown::Field& field : LabourCostBreakdown::fields())
            sum.*field.value += breakdown.*field.value;
    }
    return sum;
}

} // namespace vexlow
