/*
 * Builds one company's cost forecast and prints it as a single JSON line. The scenario is built
 * from the options and checked before the database is opened. CostForecastService then computes
 * the figures, and the helpers turn each employee and the totals into JSON. Dates are written in
 * ISO form, and absent dates or empty text become null.
 */
#include "forecast_command.h"

#include "cli_database.h"
#include "cli_options.h"
#include "cli_text.h"
#include "core/errors.h"
#include "core/forecast/cost_forecast.h"

#include <nlohmann/json.hpp>

namespace vexlow::cli {
namespace {

using Json = nlohmann::ordered_json;

std::string isoDate(const QDate& date) {
    return date.toString(Qt::ISODate).toStdString();
}

Json optionalDate(const std::optional<QDate>& date) {
    return date ? Json(isoDate(*date)) : Json(nullptr);
}

Json optionalText(const QString& text) {
    return text.isEmpty() ? Json(nullptr) : Json(text.toStdString());
}

// Pounds to the penny, exactly as the pence they come from.
Json figuresJson(const ForecastFigures& figures) {
    // Causes are keyed by forecastCauseKey in kForecastCauses order, which ordered_json keeps in
    // the output.
    Json causes = Json::object();
    for (const ForecastCause cause : kForecastCauses)
        causes[forecastCauseKey(cause)] = pounds(figures.cause(cause));
    return {{"today", pounds(figures.today)},
            {"onDate", pounds(figures.onDate)},
            {"difference", pounds(figures.difference())},
            {"causes", causes}};
}

Json employeeJson(const EmployeeForecast& employee) {
    Json json{{"employeeId", employee.employeeId},
              {"name", employee.name.toStdString()},
              {"jobTitle", employee.jobTitle.toStdString()},
              {"raisePct", employee.raisePct}};
    // update merges today, onDate, difference and causes into the employee object at its top
    // level, after the identity fields. The note is added last.
    json.update(figuresJson(employee.annual));
    json["note"] = optionalText(employee.note);
    return json;
}

// An absent --raise means no raise. parseRaise's problem text becomes part of the error.
double raiseOption(const CommandOptions& options) {
    const std::optional<QString> text = options.value("--raise");
    if (!text)
        return 0;
    QString problem;
    const std::optional<double> raise = forecast_scenario::parseRaise(*text, &problem);
    if (!raise)
        throw InvalidArgumentError(QStringLiteral("%1 for --raise: %2").arg(quoted(*text), problem));
    return *raise;
}

} // namespace

std::string runForecast(const QStringList& arguments, std::istream&) {
    QStringList rest = arguments;
    // The flag is taken out before parsing, because CommandOptions expects every option to have a
    // value.
    const bool minimumWage = takeFlag(rest, "--minimum-wage");
    const CommandOptions options(QStringLiteral("forecast"), rest, {"--db", "--company", "--on", "--raise"});
    const QString databasePath = options.required("--db");
    const QString company = options.required("--company");
    // A single "now" serves the default date, the check and the forecast, so all three agree.
    const QDateTime now = QDateTime::currentDateTime();
    ForecastScenario scenario;
    // Without --on, the date is forecast_scenario::nextSixthApril of today.
    scenario.on = options.date("--on").value_or(forecast_scenario::nextSixthApril(now.date()));
    scenario.raisePct = raiseOption(options);
    scenario.upliftToMinimumWage = minimumWage;
    // The scenario is checked before the database is opened, so a bad date or raise fails without
    // opening any file.
    forecast_scenario::check(scenario, now.date());
    useExistingDatabase(databasePath);
    const qint64 companyId = existingCompanyId(company);

    const CostForecast forecast = CostForecastService::forecast(database(), companyId, scenario, now);
    Json employees = Json::array();
    for (const EmployeeForecast& employee : forecast.employees)
        employees.push_back(employeeJson(employee));
    const Json result{
        {"companyId", companyId},
        {"today", isoDate(forecast.today)},
        {"on", isoDate(scenario.on)},
        {"raisePct", scenario.raisePct},
        {"minimumWage", minimumWage},
        {"statutoryRatesToday", optionalDate(forecast.ratesToday)},
        {"statutoryRatesOnDate", optionalDate(forecast.ratesOnDate)},
        {"note", optionalText(forecast.minimumWageNote)},
        {"employees", employees},
        {"totals",
         {{"annual", figuresJson(forecast.annualTotal)}, {"monthly", figuresJson(forecast.monthlyTotal)}}}};
    // dump() without indent keeps the result on one line.
    return result.dump() + "\n";
}

} // namespace vexlow::cli
