#pragma once

#include "core/minimum_wage/minimum_wage_check.h"

#include <QString>

// How the minimum wage check reads wherever it is shown: the dashboard, the employee list and detail, the
// document and the command line.
namespace vexlow::minimum_wage_texts {

// "18 to 20"; "21 and over (no date of birth)" when the age is not known.
QString band(const MinimumWageAssessment& assessment);
// "£9.00"; "-" when the pay has no hourly equivalent.
QString hourlyPay(const MinimumWageAssessment& assessment);
// "£10.85"; "-" without rates.
QString rate(const MinimumWageAssessment& assessment);
// "+£1.15", "-£1.85"; "-" unless both pay and rate are known.
QString margin(const MinimumWageAssessment& assessment);
// "Meets", "Below: £1.85 an hour, £3,848.00 a year short", "Rates not entered", "Not checked: <reason>".
QString outcome(const MinimumWageAssessment& assessment, const QString& notCheckableReason);
// A sentence for one day: "£9.00 an hour is £1.85 an hour (£3,848.00 a year) below the 18 to 20 rate of
// £10.85.", "£9.00 an hour meets the apprentice rate of £8.00.", and so on.
QString sentence(const MinimumWageAssessment& assessment, const QString& notCheckableReason);
// The next change's label as a heading: "From 14 March 2027 when Kieran turns 21".
QString nextChange(const EmployeeMinimumWageCheck& check);
// Today's sentence, then the next change's starting with its label: "From 1 April 2027, ...".
QString summary(const EmployeeMinimumWageCheck& check);

} // namespace vexlow::minimum_wage_texts
