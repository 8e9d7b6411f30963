/*
 * Works out the yearly hours above which employing beats subcontracting, and the sentence that
 * states them.
 */
#include "core/productive_time/break_even.h"

#include "core/costing/labour_cost_calculator.h"
#include "core/utils/number_format.h"

namespace vexlow {

std::optional<double> breakEvenHoursPerYear(double employeeAnnualCost, double subcontractorCostPerHour) {
    // A rate of zero or below gives no answer instead of dividing by it. For example, 32,750 a
    // year over 25 an hour gives 1,310 hours.
    if (subcontractorCostPerHour <= 0)
        return std::nullopt;
    return employeeAnnualCost / subcontractorCostPerHour;
}

QString breakEvenSentence(double hoursPerYear, const QString& employee, const QString& subcontractor) {
    // The weekly figure is the yearly hours over kWeeksPerYear. Both are shown with no decimals,
    // so 1,310 over 52 weeks shows as 25.
    return QStringLiteral("Above %1 hours a year (%2 a week) your own %3 costs less than %4.")
        .arg(groupedNumber(hoursPerYear, 0),
             groupedNumber(hoursPerYear / LabourCostCalculator::kWeeksPerYear, 0), employee, subcontractor);
}

} // namespace vexlow
