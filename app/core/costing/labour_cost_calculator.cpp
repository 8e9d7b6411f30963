/*
 * Computes the annual cost of one employment from LabourCostInputs and restates it per pay period.
 * calculate works out base pay and overtime first and adds them into gross pay. NI, pension and
 * percentage holiday are charged on that gross pay, while fixed-days holiday and percentage
 * bonuses read base pay alone, and the overheads and SSP cost are copied through. Unknown code
 * texts fall back to a default rather than failing.
 */
#include "core/costing/labour_cost_calculator.h"

#include "core/errors.h"
#include "core/models/stored_codes.h"

#include <algorithm>

namespace vexlow {
namespace {

constexpr double kWeeksPerYear = LabourCostCalculator::kWeeksPerYear;
constexpr double kDayRateDaysPerWeek = 5;
constexpr double kRelievedNiThreshold = LabourCostCalculator::kRelievedNiThreshold;
constexpr double kHolidayAccrualRate = LabourCostCalculator::kHolidayAccrualRate;

double percentOf(double amount, double percent) {
    return amount * percent / 100;
}

// Only hourly pay is paid for overtime; salaried and fixed pay absorb it.
double annualOvertime(const LabourCostInputs& in) {
    if (in.overtimeHoursPerWeek <= 0 || in.payType != codes::kPayHourly)
        return 0;
    // Example: a multiplier of 1.5, a rate of 12 and 5 hours a week give 1.5 × 12 × 5 × 52 = 4680.
    return in.overtimeRateMultiplier * in.payRate * in.overtimeHoursPerWeek * kWeeksPerYear;
}

// The allowance is set in full against each employee's NI on its own, never below nothing.
double employerNi(const LabourCostInputs& in, double grossPay) {
    if (in.isNiExempt)
        return 0;
    // Under-21s and apprentices use the fixed relieved threshold instead of the company's own.
    // Example: gross 30000, threshold 5000 and rate 15 give 3750 due; with an enabled allowance of
    // 10500 the result is 0.
    const double threshold = in.isUnder21 || in.isApprentice ? kRelievedNiThreshold : in.niSecondaryThreshold;
    if (grossPay <= threshold)
        return 0;
    const double due = percentOf(grossPay - threshold, in.employerNiRate);
    if (!in.employmentAllowanceEnabled)
        return due;
    return std::max(0.0, due - in.employmentAllowanceAmount);
}

double employerPension(const LabourCostInputs& in, double grossPay) {
    if (in.pensionBasis != codes::kPensionQualifying)
        return percentOf(grossPay, in.employerPensionPct);
    if (in.pensionLowerThreshold > in.pensionUpperThreshold)
        throw InvalidArgumentError(
            QStringLiteral("Pension lower threshold must not exceed the upper threshold"));
    // Only earnings between the thresholds count. Example: with thresholds 6000 and 50000, a gross
    // of 30000 gives 24000, and 3 % of that is 720; a gross of 4000 clamps up to 6000 and gives 0.
    const double qualifying =
        std::clamp(grossPay, in.pensionLowerThreshold, in.pensionUpperThreshold) - in.pensionLowerThreshold;
    return percentOf(qualifying, in.employerPensionPct);
}

// Fixed days are paid at the basic daily rate, so overtime stays out of that method.
double holidayProvision(const LabourCostInputs& in, double basePay, double grossPay) {
    if (in.holidayCalcMethod == codes::kHolidayPercentage)
        return grossPay * kHolidayAccrualRate;
    // Example: a base of 26000 over 5 days × 52 weeks is 100 a day, so 28 days of entitlement give
    // 2800.
    const double dailyRate = basePay / (in.workingDaysPerWeek * kWeeksPerYear);
    return dailyRate * in.holidayEntitlement;
}

double paymentsPerYear(const QString& frequency) {
    struct Frequency {
        QLatin1String code;
        double payments;
    };
    static constexpr Frequency kFrequencies[] = {
        {codes::kBonusWeekly, 52},   {codes::kBonusFortnightly, 26}, {codes::kBonusMonthly, 12},
        {codes::kBonusQuarterly, 4}, {codes::kBonusSixMonthly, 2},   {codes::kBonusAnnual, 1},
        {codes::kBonusOneOff, 1},
    };
    for (const Frequency& known : kFrequencies)
        if (frequency == known.code)
            return known.payments;
    // An unknown frequency counts as one payment a year.
    return 1;
}

// A percentage bonus is a share of the year's base pay; its frequency only says how it is paid out.
double annualBonus(const BonusLine& line, double basePay) {
    if (line.bonusType == codes::kBonusPercentage)
        return percentOf(basePay, line.bonusPercentage.value_or(0));
    return line.bonusAmount.value_or(0) * paymentsPerYear(line.bonusFrequency);
}

} // namespace

double LabourCostCalculator::annualBasePay(const LabourCostInputs& in) {
    if (in.payType == codes::kPayHourly)
        return in.payRate * in.contractedHoursPerWeek * kWeeksPerYear;
    if (in.payType == codes::kPaySalary)
        return in.payRate * LabourCostCalculator::periodsPerYear(in.payPeriod);
    if (in.payType == codes::kPayDayRate)
        return in.payRate * kDayRateDaysPerWeek * kWeeksPerYear;
    if (in.payType == codes::kPayLumpSum)
        return in.payRate;
    // Any other pay type is treated as a rate paid twelve times a year.
    return in.payRate * 12;
}

LabourCostBreakdown LabourCostCalculator::calculate(const LabourCostInputs& inputs) {
    LabourCostBreakdown result;
    result.basePay = annualBasePay(inputs);
    result.overtime = annualOvertime(inputs);
    // Gross pay has to include overtime before NI, pension and holiday are worked out, because all
    // three are charged on it.
    const double grossPay = result.basePay + result.overtime;
    result.employerNi = employerNi(inputs, grossPay);
    result.pension = employerPension(inputs, grossPay);
    result.holiday = holidayProvision(inputs, result.basePay, grossPay);
    for (const BonusLine& line : inputs.bonusLines)
        result.bonuses += annualBonus(line, result.basePay);
    result.uniformPpe = inputs.uniformPpe;
    result.training = inputs.training;
    result.tools = inputs.tools;
    result.recruitment = inputs.recruitment;
    result.travel = inputs.travel;
    result.otherOverhead = inputs.otherOverhead;
    result.sspCost = inputs.sspCost;
    return result;
}

LabourCostBreakdown LabourCostCalculator::forPeriod(const LabourCostBreakdown& annual,
                                                    const QString& period) {
    const double divisor = periodsPerYear(period);
    LabourCostBreakdown result = annual;
    for (const LabourCostBreakdown::Field& field : LabourCostBreakdown::fields())
        result.*field.value /= divisor;
    return result;
}

double LabourCostCalculator::periodsPerYear(const QString& period) {
    if (period == codes::kPeriodWeekly)
        return 52;
    if (period == codes::kPeriodFortnightly)
        return 26;
    if (period == codes::kPeriodAnnual)
        return 1;
    return 12; // "monthly", and the fallback for any other text
}

} // namespace vexlow
