/*
 * Turns an employee's costs after each forecast step into whole-pence figures, and gives each
 * cause its label and key. Steps and figures both sum member by member with +=. inPence rounds
 * each running cost to pence before taking differences, so the causes never drift from the rounded
 * totals.
 */
#include "core/forecast/forecast_figures.h"

#include <cmath>

namespace vexlow {
namespace {

// Rounds half away from zero. For example, 1607.04 pounds over 12 periods is 160704 / 12 = 13392
// pence.
qint64 penceOf(double pounds, double periodsPerYear) {
    return std::llround(pounds * 100 / periodsPerYear);
}

} // namespace

QString forecastCauseLabel(ForecastCause cause) {
    switch (cause) {
    case ForecastCause::ThisYearsSsp:
        return QStringLiteral("SSP this tax year");
    case ForecastCause::StatutoryRates:
        return QStringLiteral("Statutory rates");
    case ForecastCause::Ages:
        return QStringLiteral("Ages");
    case ForecastCause::PayEntered:
        return QStringLiteral("Pay already entered");
    case ForecastCause::PayRise:
        return QStringLiteral("Pay rise");
    case ForecastCause::MinimumWage:
        break;
    }
    // Reached for MinimumWage and for any value the switch does not name, so a label is always
    // returned.
    return QStringLiteral("Minimum wage uplift");
}

const char* forecastCauseKey(ForecastCause cause) {
    switch (cause) {
    case ForecastCause::ThisYearsSsp:
        return "thisYearsSsp";
    case ForecastCause::StatutoryRates:
        return "statutoryRates";
    case ForecastCause::Ages:
        return "ages";
    case ForecastCause::PayEntered:
        return "payEntered";
    case ForecastCause::PayRise:
        return "payRise";
    case ForecastCause::MinimumWage:
        break;
    }
    // As with the label, MinimumWage and any unnamed value share this key.
    return "minimumWage";
}

ForecastSteps& ForecastSteps::operator+=(const ForecastSteps& other) {
    for (int step = 0; step < kForecastStepCount; ++step)
        cost[step] += other.cost[step];
    return *this;
}

ForecastFigures& ForecastFigures::operator+=(const ForecastFigures& other) {
    today += other.today;
    onDate += other.onDate;
    for (std::size_t cause = 0; cause < causes.size(); ++cause)
        causes[cause] += other.causes[cause];
    return *this;
}

ForecastFigures ForecastFigures::inPence(const ForecastSteps& steps, double periodsPerYear) {
    std::array<qint64, kForecastStepCount> running{};
    for (int step = 0; step < kForecastStepCount; ++step)
        running[step] = penceOf(steps.cost[step], periodsPerYear);
    // Each cause compares a step with the step just before it in ForecastStep order. Today, at
    // index 0, is never passed, so index - 1 stays in range.
    const auto change = [&running](ForecastStep to) {
        const int index = static_cast<int>(to);
        return running[index] - running[index - 1];
    };
    ForecastFigures figures;
    // The first step is Today and the last is MinimumWageBandOnDate, so onDate includes every
    // step.
    figures.today = running.front();
    figures.onDate = running.back();
    const auto set = [&figures](ForecastCause cause, qint64 pence) {
        figures.causes[static_cast<int>(cause)] = pence;
    };
    set(ForecastCause::ThisYearsSsp, change(ForecastStep::ThisYearsSsp));
    set(ForecastCause::StatutoryRates, change(ForecastStep::StatutoryRates));
    set(ForecastCause::Ages, change(ForecastStep::AgeReliefs) + change(ForecastStep::MinimumWageBandOnDate));
    set(ForecastCause::PayEntered, change(ForecastStep::PayEntered));
    set(ForecastCause::PayRise, change(ForecastStep::PayRise));
    set(ForecastCause::MinimumWage, change(ForecastStep::MinimumWageTodaysBand));
    return figures;
}

} // namespace vexlow
