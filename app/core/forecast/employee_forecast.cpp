#include "core/forecast/employee_forecast.h"

#include "core/costing/employment_cost_inputs.h"
#include "core/employment/pay_versions.h"
#include "core/minimum_wage/minimum_wage_check.h"
#include "core/models/stored_codes.h"

namespace vexlow {
namespace {

EmploymentRecord withRaise(EmploymentRecord record, double raisePct) {
    record.payRate *= 1 + raisePct / 100;
    return record;
}

// The pay raised to the rate of the band the employee is in on `bandDay`; as it was when it meets that rate
// or has no hourly equivalent. Every hourly equivalent is a fixed multiple of the pay rate, so scaling the
// rate by the shortfall reaches the band's rate exactly.
EmploymentRecord upliftedToMinimumWage(const EmploymentRecord& record, const Employee& employee,
                                       const MinimumWageRates& rates, const QDate& bandDay) {
    const MinimumWageSubject subject = MinimumWageSubject::of(employee, record);
    const std::optional<double> hourly = minimum_wage::hourlyPay(subject);
    const double rate = rates.rateFor(minimum_wage::bandOn(subject, bandDay).band);
    if (!hourly || !minimum_wage::isBelowRate(*hourly, rate))
        return record;
    EmploymentRecord uplifted = record;
    uplifted.payRate = record.payType == codes::kPayHourly ? rate : record.payRate * rate / *hourly;
    return uplifted;
}

// Confirmed SSP from the start of the tax year holding `to` up to `to`, as the screens take it on that day.
SspReplacement sspUpTo(const EmployeeCostFacts& facts, const QDateTime& to) {
    return SspReportingService::measureReplacement(facts.sickness, facts.history,
                                                   {SspReportingService::taxYearStart(to), to, false, 1});
}

// Why the pay cannot be set against the minimum wage; empty when it can.
QString uncheckedNote(const Employee& employee, const EmploymentRecord& record) {
    const QString reason = minimum_wage::notCheckableReason(MinimumWageSubject::of(employee, record));
    return reason.isEmpty() ? QString() : QStringLiteral("Not checked against the minimum wage: ") + reason;
}

} // namespace

EmployeeForecast forecastEmployee(const ForecastBasis& basis, const ForecastPerson& person,
                                  const ForecastRates& rates, double raisePct) {
    const Employee& employee = person.employee;
    const EmploymentRecord& current = person.current;
    const QDate today = rates.now.date();
    const SspReplacement sspOnDate = sspUpTo(person.facts, QDateTime(rates.on, QTime(0, 0)));
    const auto cost = [&sspOnDate](const EmploymentRecord& record, const CompanyDefaults& defaults,
                                   const QList<BonusLine>& bonusLines, const AgeReliefs& reliefs) {
        return SspReportingService::annualCost(record, defaults, bonusLines, reliefs, sspOnDate).totalCost();
    };

    EmployeeForecast forecast{
        current.employeeId, employee.displayName(), current.jobTitle, raisePct, {}, {}, {}};
    ForecastSteps& steps = forecast.steps;
    const AgeReliefs reliefsToday = ageReliefs(employee, current, today);
    steps.set(ForecastStep::Today,
              SspReportingService::annualEmployeeCost(employee, current, rates.today, person.facts, rates.now)
                  .totalCost());
    steps.set(ForecastStep::ThisYearsSsp, cost(current, rates.today, person.facts.bonusLines, reliefsToday));
    steps.set(ForecastStep::StatutoryRates,
              cost(current, rates.onDate, person.facts.bonusLines, reliefsToday));
    steps.set(ForecastStep::AgeReliefs,
              cost(current, rates.onDate, person.facts.bonusLines, ageReliefs(employee, current, rates.on)));

    const EmploymentRecord entered =
        pay_versions::versionInForce(person.facts.history, rates.on).value_or(current);
    const QList<BonusLine> bonusLines = basis.bonusLinesOf(person, entered);
    const AgeReliefs reliefsOnDate = ageReliefs(employee, entered, rates.on);
    const auto costOnDate = [&](const EmploymentRecord& record) {
        return cost(record, rates.onDate, bonusLines, reliefsOnDate);
    };
    steps.set(ForecastStep::PayEntered, costOnDate(entered));
    const EmploymentRecord raised = withRaise(entered, raisePct);
    steps.set(ForecastStep::PayRise, costOnDate(raised));

    EmploymentRecord atTodaysBand = raised;
    EmploymentRecord atDatesBand = raised;
    if (rates.minimumWage) {
        forecast.note = uncheckedNote(employee, raised);
        atTodaysBand = upliftedToMinimumWage(raised, employee, *rates.minimumWage, today);
        atDatesBand = upliftedToMinimumWage(raised, employee, *rates.minimumWage, rates.on);
    }
    steps.set(ForecastStep::MinimumWageTodaysBand, costOnDate(atTodaysBand));
    steps.set(ForecastStep::MinimumWageBandOnDate, costOnDate(atDatesBand));
    forecast.annual = ForecastFigures::inPence(steps);
    return forecast;
}

} // namespace vexlow
