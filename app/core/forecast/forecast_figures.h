#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

namespace vexlow {

// Why a cost differs between today and the forecast's date, in the order the forecast shows them. The
// confirmed SSP of this tax year comes first: today's figure carries it and a later tax year has none yet,
// so it sets the start right before the causes of change. Pay already entered comes before the rise, which
// applies to it.
enum class ForecastCause { ThisYearsSsp, StatutoryRates, Ages, PayEntered, PayRise, MinimumWage };
inline constexpr std::array kForecastCauses = {ForecastCause::ThisYearsSsp, ForecastCause::StatutoryRates,
                                               ForecastCause::Ages,         ForecastCause::PayEntered,
                                               ForecastCause::PayRise,      ForecastCause::MinimumWage};

// "SSP this tax year", "Statutory rates", "Ages", "Pay already entered", "Pay rise", "Minimum wage uplift".
QString forecastCauseLabel(ForecastCause cause);
// "thisYearsSsp", "statutoryRates", "ages", "payEntered", "payRise", "minimumWage".
const char* forecastCauseKey(ForecastCause cause);

// An employee's annual cost after each step of the forecast, in pounds, in the order the steps are taken.
// Each step changes one thing, so each cause is the cost after its step less the cost before it. The
// minimum wage is reached in two steps: first at the band the employee is in today, then at the band of the
// forecast's date; the second belongs to ages, as a birthday or the end of an apprenticeship's first year
// is what moved the band.
enum class ForecastStep {
    Today,
    ThisYearsSsp,
    StatutoryRates,
    AgeReliefs,
    PayEntered,
    PayRise,
    MinimumWageTodaysBand,
    MinimumWageBandOnDate
};
inline constexpr int kForecastStepCount = 8;
struct ForecastSteps {
    std::array<double, kForecastStepCount> cost{};

    double at(ForecastStep step) const { return cost[static_cast<int>(step)]; }
    void set(ForecastStep step, double value) { cost[static_cast<int>(step)] = value; }
    ForecastSteps& operator+=(const ForecastSteps& other);
};

// Today's cost, the cost on the date and the causes of the difference, in whole pence.
struct ForecastFigures {
    qint64 today = 0;
    qint64 onDate = 0;
    std::array<qint64, kForecastCauses.size()> causes{};

    qint64 difference() const { return onDate - today; }
    qint64 cause(ForecastCause which) const { return causes[static_cast<int>(which)]; }
    ForecastFigures& operator+=(const ForecastFigures& other);

    // The steps' costs divided by `periodsPerYear` (12 for a month), to the penny. Each running cost is
    // rounded and each cause is the difference of two rounded running costs, so the causes add up to exactly
    // the rounded difference, and each stays within a penny of its exact amount (ages, made of two steps,
    // within two).
    static ForecastFigures inPence(const ForecastSteps& steps, double periodsPerYear = 1);
};

// Pence as pounds.
inline double pounds(qint64 pence) {
    return static_cast<double>(pence) / 100;
}

} // namespace vexlow
