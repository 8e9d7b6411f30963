#pragma once

#include "core/costing/labour_cost_breakdown.h"
#include "core/models/bonus_line.h"

#include <QList>
#include <QString>

namespace vexlow {

// Everything the cost of one employment depends on. Amounts are pounds per year and percentages are
// numbers of percent (15 means 15 %) unless noted. Texts are compared exactly; any text outside the
// listed ones takes the calculator's fallback instead of failing.
struct LabourCostInputs {
    // Required: every caller sets these; the zero defaults only keep the struct simple to build.
    double payRate = 0; // per hour, pay period, day or in total, after payType
    QString payType;    // "hourly", "salary", "day_rate", "lump_sum"
    QString payPeriod;  // "weekly", "fortnightly", "monthly", "annual"
    double contractedHoursPerWeek = 0;
    double workingDaysPerWeek = 0; // must not be 0 with fixed-days holiday
    QString holidayCalcMethod;     // "percentage" or, in practice, "fixed_days"
    double holidayEntitlement = 0; // days per year
    QString pensionBasis;          // "qualifying" or, in practice, "total"
    double employerPensionPct = 0;
    double pensionLowerThreshold = 0;
    double pensionUpperThreshold = 0;
    double employerNiRate = 0;
    double niSecondaryThreshold = 0;
    double uniformPpe = 0;
    double training = 0;
    double tools = 0;
    double travel = 0;
    double otherOverhead = 0;

    // Optional, with their defaults.
    QList<BonusLine> bonusLines;
    double employmentAllowanceAmount = 10500;
    bool employmentAllowanceEnabled = false;
    bool isApprentice = false; // an apprentice under 25
    bool isNiExempt = false;
    bool isUnder21 = false;
    double overtimeHoursPerWeek = 0;
    double overtimeRateMultiplier = 1.5;
    double recruitment = 0;
    double sspCost = 0;
};

// The cost engine: pure functions over values, full double precision, no storage.
class LabourCostCalculator {
public:
    static constexpr double kWeeksPerYear = 52;
    // The upper secondary threshold, under which no employer NI is due for under-21s and apprentices.
    static constexpr double kRelievedNiThreshold = 50270;
    // The share of earnings that the "percentage" holiday method accrues (12.07 %).
    static constexpr double kHolidayAccrualRate = 0.1207;

    // The annual breakdown. Throws InvalidArgumentError when the "qualifying" pension basis is given a
    // lower threshold above the upper one.
    static LabourCostBreakdown calculate(const LabourCostInputs& inputs);
    // The year's pay before overtime, holiday and every addition: only the pay terms are read.
    static double annualBasePay(const LabourCostInputs& inputs);
    // Every one of the sixteen lines divided by the periods per year of the given period.
    static LabourCostBreakdown forPeriod(const LabourCostBreakdown& annual, const QString& period);
    // "weekly" 52, "fortnightly" 26, "monthly" 12, "annual" 1; any other text 12.
    static double periodsPerYear(const QString& period);
};

} // namespace vexlow
