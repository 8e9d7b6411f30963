/*
 * Builds a company cost forecast from a loaded ForecastBasis and a scenario. Rates are picked once
 * per run: today's, those in force on the scenario date, and minimum wage rates when an uplift is
 * asked for. Each person is then costed with them, or left uncosted when there is no rates
 * history, and the results are summed into company totals.
 */
#include "core/forecast/cost_forecast.h"

#include "core/minimum_wage/minimum_wage_check.h"
#include "core/minimum_wage/minimum_wage_service.h"

namespace vexlow {
namespace {

constexpr double kMonthsPerYear = 12;

// The company's rates on `day`: the greatest effective date not after it. A day before every version
// keeps the version in force today, so that no rates are made up.
const CompanyDefaults& ratesOn(const QList<CompanyDefaults>& newestFirst, const QDate& day) {
    // Relies on newest-first order, so the first version not after the day is the one in force; it
    // is only called with a non-empty list.
    for (const CompanyDefaults& version : newestFirst) {
        if (version.effectiveDate.date() <= day)
            return version;
    }
    return newestFirst.first();
}

QString missingMinimumWageNote(const MinimumWageRateTable& rates, const QDate& day) {
    // A missing April's rates get their own note; any other gap gets a generic pointer to the
    // settings page.
    if (const std::optional<QDate> april = minimum_wage::unenteredApril(rates, day))
        return minimum_wage::unenteredRatesNote(*april);
    return QStringLiteral("No minimum wage rates are entered for ") + minimum_wage::longDate(day) +
           QStringLiteral(" — Settings › Statutory Rates");
}

// Without statutory rates the screens cost everyone at 0; so does the forecast.
EmployeeForecast uncosted(const ForecastPerson& person, double raisePct) {
    // The remaining figures stay value-initialised, so an uncosted person adds nothing to the
    // totals.
    return {person.current.employeeId,
            person.employee.displayName(),
            person.current.jobTitle,
            raisePct,
            {},
            {},
            {}};
}

} // namespace

CostForecast computeForecast(const ForecastBasis& basis, const ForecastScenario& scenario) {
    CostForecast forecast;
    forecast.companyId = basis.companyId;
    forecast.today = basis.now.date();
    forecast.scenario = scenario;
    forecast_scenario::check(scenario, forecast.today);

    std::optional<ForecastRates> rates;
    if (!basis.ratesHistory.isEmpty()) {
        // The first history entry, the newest, stands for today's rates.
        rates = ForecastRates{basis.now, scenario.on, basis.ratesHistory.first(),
                              ratesOn(basis.ratesHistory, scenario.on), nullptr};
        forecast.ratesToday = rates->today.effectiveDate.date();
        forecast.ratesOnDate = rates->onDate.effectiveDate.date();
        if (scenario.upliftToMinimumWage) {
            rates->minimumWage = minimum_wage::ratesOn(basis.minimumWageRates, scenario.on);
            // With no minimum wage rates for the date, the pointer stays null and the forecast
            // carries a note instead of stopping.
            if (!rates->minimumWage)
                forecast.minimumWageNote = missingMinimumWageNote(basis.minimumWageRates, scenario.on);
        }
    }

    ForecastSteps companySteps;
    forecast.employees.reserve(basis.people.size());
    for (const ForecastPerson& person : basis.people) {
        const double raisePct = scenario.raiseFor(person.current.employeeId);
        EmployeeForecast employee =
            rates ? forecastEmployee(basis, person, *rates, raisePct) : uncosted(person, raisePct);
        forecast.annualTotal += employee.annual;
        companySteps += employee.steps;
        forecast.employees.append(std::move(employee));
    }
    // The monthly figure comes from the steps summed over all employees, not from adding up each
    // employee's monthly amount.
    forecast.monthlyTotal = ForecastFigures::inPence(companySteps, kMonthsPerYear);
    return forecast;
}

CostForecast CostForecastService::forecast(SqliteConnection& connection, qint64 companyId,
                                           const ForecastScenario& scenario, const QDateTime& now) {
    // The scenario is checked before the basis is loaded, so an invalid one fails without querying
    // the database.
    forecast_scenario::check(scenario, now.date());
    return computeForecast(loadForecastBasis(connection, companyId, now), scenario);
}

} // namespace vexlow
