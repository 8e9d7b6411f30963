/*
 * Works one employee's year down from paid hours to productive hours. productiveHours takes off
 * each allowance in turn, and problem reports the first reason the result cannot carry a cost per
 * hour.
 */
#include "core/productive_time/productive_hours.h"

#include "core/costing/labour_cost_calculator.h"
#include "core/models/stored_codes.h"

namespace vexlow {
namespace {

constexpr double kWeeksPerYear = LabourCostCalculator::kWeeksPerYear;
constexpr double kAccrualRate = LabourCostCalculator::kHolidayAccrualRate;

double holidayHours(const WorkingTime& time, double paidHours, double hoursPerDay) {
    // With the percentage method, paid hours already include accrued holiday, so holiday's share
    // is r/(1+r). For example, r = 0.1 on 2,080 hours gives about 189. Otherwise holiday is fixed
    // days at the hours of a day: 28 days × 8 = 224.
    if (time.holidayCalcMethod == codes::kHolidayPercentage)
        return paidHours * kAccrualRate / (1 + kAccrualRate);
    return time.holidayEntitlementDays * hoursPerDay;
}

} // namespace

QString ProductiveHours::problem() const {
    // The checks run in cause order: without paid hours or working days, the later figures are 0
    // anyway.
    if (paidHours <= 0)
        return QStringLiteral("No contracted hours: there are no productive hours to cost.");
    if (hoursPerDay <= 0)
        return QStringLiteral("No working days per week: the hours of a day cannot be worked out.");
    if (productiveHours <= 0)
        return QStringLiteral("Holiday, sickness, training and non-productive time take up every paid hour: "
                              "there are no productive hours to cost.");
    return {};
}

ProductiveHours productiveHours(const WorkingTime& time, const TimeAllowances& allowances) {
    ProductiveHours hours;
    // 40 contracted hours and no overtime give 52 × 40 = 2,080 paid hours.
    hours.paidHours = kWeeksPerYear * (time.contractedHoursPerWeek + time.regularOvertimeHoursPerWeek);
    // The hours of a day use contracted hours only, without overtime. With zero working days they
    // are 0, which problem reports.
    hours.hoursPerDay =
        time.workingDaysPerWeek > 0 ? time.contractedHoursPerWeek / time.workingDaysPerWeek : 0;
    hours.holidayHours = holidayHours(time, hours.paidHours, hours.hoursPerDay);
    hours.bankHolidayHours = allowances.bankHolidayDays * hours.hoursPerDay;
    hours.sickHours = allowances.sickDays * hours.hoursPerDay;
    hours.trainingHours = allowances.trainingDays * hours.hoursPerDay;
    const double remaining =
        hours.paidHours - hours.holidayHours - hours.bankHolidayHours - hours.sickHours - hours.trainingHours;
    // The percentage applies only to a positive remainder: 1,600 hours at 10% gives 160
    // non-productive and 1,440 productive hours. A remainder of zero or below passes through
    // unchanged as productive hours.
    hours.nonProductiveHours = remaining > 0 ? remaining * allowances.nonProductivePct / 100 : 0;
    hours.productiveHours = remaining - hours.nonProductiveHours;
    return hours;
}

} // namespace vexlow
