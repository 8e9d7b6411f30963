/*
 * Validates a forecast's date and pay rises and works out the default date. Each problem comes
 * back as the message shown to the user. check throws the first problem it finds, testing the
 * date, then everyone's rise, then each employee's own rise in hash order.
 */
#include "core/forecast/forecast_scenario.h"

#include "core/errors.h"

#include <cmath>

namespace vexlow::forecast_scenario {

QDate nextSixthApril(const QDate& today) {
    const QDate thisYear(today.year(), 4, 6);
    // The date must be strictly after today, so on 6 April itself the result is the following
    // year's 6 April.
    return thisYear > today ? thisYear : thisYear.addYears(1);
}

QString dateProblem(const QDate& on, const QDate& today) {
    if (!on.isValid())
        return QStringLiteral("Choose the date of the forecast.");
    if (on < today)
        return QStringLiteral("The forecast date cannot be in the past.");
    return {};
}

QString raiseProblem(double raisePct) {
    // isfinite runs first because NaN would pass both comparisons.
    if (!std::isfinite(raisePct) || raisePct <= -100 || raisePct > kLargestRaisePct)
        return QStringLiteral("A pay rise must be above -100 % and at most 1,000 %.");
    return {};
}

std::optional<double> parseRaise(const QString& text, QString* problem) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    *problem = ok ? raiseProblem(value) : QStringLiteral("Enter the pay rise as a number of percent.");
    return problem->isEmpty() ? std::optional<double>(value) : std::nullopt;
}

void check(const ForecastScenario& scenario, const QDate& today) {
    QString problem = dateProblem(scenario.on, today);
    if (problem.isEmpty())
        problem = raiseProblem(scenario.raisePct);
    for (auto rise = scenario.employeeRaisePct.cbegin();
         problem.isEmpty() && rise != scenario.employeeRaisePct.cend(); ++rise)
        problem = raiseProblem(rise.value());
    if (!problem.isEmpty())
        throw InvalidArgumentError(problem);
}

} // namespace vexlow::forecast_scenario
