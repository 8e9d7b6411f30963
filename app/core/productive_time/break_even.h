#pragma once

#include <QString>
#include <optional>

namespace vexlow {

// The hours a year of a trade's work above which employing costs less than subcontracting it: the
// employee's annual true cost, paid whatever the work, over what the subcontractor costs an hour. None
// when the subcontractor costs nothing an hour.
std::optional<double> breakEvenHoursPerYear(double employeeAnnualCost, double subcontractorCostPerHour);

// "Above 1,310 hours a year (25 a week) your own roofer costs less than Hollins Plant Hire Ltd.", the
// hours and the hours a week (of 52) in whole numbers.
QString breakEvenSentence(double hoursPerYear, const QString& employee, const QString& subcontractor);

} // namespace vexlow
