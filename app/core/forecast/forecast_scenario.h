#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>

namespace vexlow {

// What the user asks of a cost forecast: the day, the pay rise (one percentage for everyone, or per
// employee in its place) and whether pay below the minimum wage on the day is raised to it.
struct ForecastScenario {
    QDate on;
    double raisePct = 0;
    QHash<qint64, double> employeeRaisePct;
    bool upliftToMinimumWage = false;

    // The employee's own rise when one is set, else everyone's.
    double raiseFor(qint64 employeeId) const { return employeeRaisePct.value(employeeId, raisePct); }
};

namespace forecast_scenario {

// A rise keeps pay above nothing and within reason.
inline constexpr double kLargestRaisePct = 1000;

// The first 6 April after `today`: the start of the next tax year, the forecast's date unless one is chosen.
QDate nextSixthApril(const QDate& today);

// Why the date cannot be forecast (none chosen, or before `today`); empty when it can.
QString dateProblem(const QDate& on, const QDate& today);
// Why the rise cannot be applied (not a finite number, -100 % or lower, above kLargestRaisePct); empty when
// it can.
QString raiseProblem(double raisePct);
// The rise typed by the user: none with `problem` set when the text is not a number or not a rise the
// forecast accepts; an empty text is no rise.
std::optional<double> parseRaise(const QString& text, QString* problem);

// Throws InvalidArgumentError with the first problem of the scenario.
void check(const ForecastScenario& scenario, const QDate& today);

} // namespace forecast_scenario
} // namespace vexlow
