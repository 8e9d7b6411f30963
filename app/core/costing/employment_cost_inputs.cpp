/*
 * Turns a stored employment record, the company's rates and the employee's age into the
 * calculator's LabourCostInputs, and works out base pay figures from a record alone. ageReliefs
 * settles the age-dependent NI reliefs and employmentCostInputs copies record and company fields
 * across. annualBasePay and hourlyBasePay run the calculator's base-pay rule on inputs built from
 * the record, with default company rates and no bonuses or reliefs.
 */
#include "core/costing/employment_cost_inputs.h"

#include "core/models/stored_codes.h"

namespace vexlow {
namespace {

constexpr double kDefaultOvertimeMultiplier = 1.5;
constexpr int kApprenticeReliefAge = 25;
constexpr double kWeeksPerYear = 52;

} // namespace

AgeReliefs ageReliefs(const Employee& employee, const EmploymentRecord& record, const QDate& today) {
    return ageReliefs(employee.age(today), record);
}

AgeReliefs ageReliefs(const std::optional<int>& age, const EmploymentRecord& record) {
    // An apprentice aged 24 gets the apprentice relief; one aged 25, or one whose age is unknown,
    // does not, because the optional is tested before it is read.
    return {Employee::isUnder21Age(age), record.isApprentice && age && *age < kApprenticeReliefAge};
}

LabourCostInputs employmentCostInputs(const EmploymentRecord& record, const CompanyDefaults& defaults,
                                      const QList<BonusLine>& bonusLines, const AgeReliefs& reliefs) {
    LabourCostInputs inputs;
    inputs.payRate = record.payRate;
    inputs.payType = record.payType;
    inputs.payPeriod = record.payPeriod;
    inputs.contractedHoursPerWeek = record.contractedHoursPerWeek;
    inputs.workingDaysPerWeek = record.workingDaysPerWeek;
    inputs.holidayCalcMethod = record.holidayCalcMethod;
    inputs.holidayEntitlement = record.holidayEntitlement;
    inputs.pensionBasis = record.pensionBasis;
    inputs.employerPensionPct = record.employerPensionPct;
    inputs.pensionLowerThreshold = defaults.pensionLowerThreshold;
    inputs.pensionUpperThreshold = defaults.pensionUpperThreshold;
    inputs.employerNiRate = defaults.employerNiRate;
    inputs.niSecondaryThreshold = defaults.niSecondaryThreshold;
    inputs.uniformPpe = record.uniformPpe;
    inputs.training = record.training;
    inputs.tools = record.tools;
    inputs.travel = record.travel;
    inputs.otherOverhead = record.otherOverhead;
    inputs.bonusLines = bonusLines;
    inputs.employmentAllowanceAmount = defaults.employmentAllowanceAmount;
    inputs.employmentAllowanceEnabled = defaults.employmentAllowanceEnabled;
    inputs.isApprentice = reliefs.isApprenticeUnder25;
    inputs.isNiExempt = record.isNiExempt;
    inputs.isUnder21 = reliefs.isUnder21;
    inputs.overtimeHoursPerWeek = record.regularOvertimeHoursPerWeek;
    // A record with no multiplier of its own gets 1.5; recruitment and sspCost are never set here
    // and stay at 0.
    inputs.overtimeRateMultiplier = record.overtimeRateMultiplier.value_or(kDefaultOvertimeMultiplier);
    return inputs;
}

double annualBasePay(const EmploymentRecord& record) {
    // Empty company defaults do no harm here, since the calculator's annualBasePay reads only the
    // pay type, rate, period and hours.
    return LabourCostCalculator::annualBasePay(employmentCostInputs(record, CompanyDefaults{}, {}, {}));
}

double hourlyBasePay(const EmploymentRecord& record) {
    if (record.payType == codes::kPayHourly)
        return record.payRate;
    // Example: a salary of 2000 monthly gives 24000 a year; at 40 hours a week that is 2080 hours,
    // so about 11.54 an hour.
    const double hoursPerYear = record.contractedHoursPerWeek * kWeeksPerYear;
    return hoursPerYear > 0 ? annualBasePay(record) / hoursPerYear : 0;
}

} // namespace vexlow
