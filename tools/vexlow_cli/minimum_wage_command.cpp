/*
 * Runs the minimum-wage command. It checks every employee that MinimumWageService::checkCompany
 * returns for the company, on a given day (today by default) and at that employee's next change.
 * Each check becomes a JSON object holding the assessment for the day and the assessment at the
 * next change. Per-hour amounts are rounded to four decimal places and yearly amounts to two.
 * Company-wide flags and a note about unentered rates sit beside the employee list, all in one
 * JSON line.
 */
#include "minimum_wage_command.h"

#include "cli_breakdown_json.h"
#include "cli_database.h"
#include "cli_options.h"
#include "core/minimum_wage/minimum_wage_service.h"
#include "core/minimum_wage/minimum_wage_texts.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace vexlow::cli {
namespace {

using Json = nlohmann::ordered_json;
using Outcome = MinimumWageAssessment::Outcome;

// Per-hour amounts to a hundredth of a penny, so a salary's hourly equivalent keeps its fraction;
// yearly amounts to the penny.
constexpr double kPerHourPlaces = 1e4;
constexpr double kPerYearPlaces = 1e2;

// An absent amount becomes null. A present one is rounded and then written through addFinite into
// a scratch object and read back, so it takes whatever form addFinite gives it; for example
// 12.345678 at kPerHourPlaces becomes 12.3457.
Json rounded(std::optional<double> value, double places) {
    if (!value)
        return nullptr;
    Json holder = Json::object();
    addFinite(holder, "value", std::round(*value * places) / places);
    return holder["value"];
}

std::string text(const QString& value) {
    return value.toStdString();
}

std::string isoDate(const QDate& date) {
    return text(date.toString(Qt::ISODate));
}

// NotCheckable breaks out to the shared return, which also covers any value outside the enum.
const char* outcomeCode(Outcome outcome) {
    switch (outcome) {
    case Outcome::Meets:
        return "meets";
    case Outcome::Below:
        return "below";
    case Outcome::NoRates:
        return "no_rates";
    case Outcome::NotCheckable:
        break;
    }
    return "not_checkable";
}

// RateChange shares the fallback return with any value outside the enum.
const char* changeCode(MinimumWageChange::Kind kind) {
    switch (kind) {
    case MinimumWageChange::Kind::Birthday:
        return "birthday";
    case MinimumWageChange::Kind::ApprenticeshipYearEnds:
        return "apprenticeship_year_ends";
    case MinimumWageChange::Kind::RateChange:
        break;
    }
    return "rate_change";
}

// Age is null when the band has none; margin is computed by the assessment rather than stored.
Json assessmentJson(const MinimumWageAssessment& assessment) {
    return {{"date", isoDate(assessment.date)},
            {"band", text(minimum_wage_texts::band(assessment))},
            {"age", assessment.band.age ? Json(*assessment.band.age) : Json(nullptr)},
            {"rate", rounded(assessment.rate, kPerHourPlaces)},
            {"margin", rounded(assessment.margin(), kPerHourPlaces)},
            {"outcome", outcomeCode(assessment.outcome)},
            {"shortPerHour", rounded(assessment.shortPerHour, kPerHourPlaces)},
            {"shortPerYear", rounded(assessment.shortPerYear, kPerYearPlaces)}};
}

// The next-change object starts with reason and label and then merges in the full assessment at
// that change. update would overwrite any matching key, but the assessment's keys differ from
// these two.
Json employeeJson(const EmployeeMinimumWageCheck& check) {
    Json next{{"reason", changeCode(check.nextChange.kind)}, {"label", text(check.nextChangeLabel)}};
    next.update(assessmentJson(check.atNextChange));
    return {{"employeeId", check.employeeId},
            {"name", text(check.name)},
            {"jobTitle", text(check.jobTitle)},
            {"hourlyPay", rounded(check.today.hourlyPay, kPerHourPlaces)},
            {"today", assessmentJson(check.today)},
            {"nextChange", next},
            {"notCheckableReason",
             check.notCheckableReason.isEmpty() ? Json(nullptr) : Json(text(check.notCheckableReason))}};
}

} // namespace

std::string runMinimumWage(const QStringList& arguments, std::istream&) {
    const CommandOptions options(QStringLiteral("minimum-wage"), arguments, {"--db", "--company", "--on"});
    const QString databasePath = options.required("--db");
    const QString company = options.required("--company");
    // The check date defaults to today, without a time of day.
    const QDate on = options.date("--on").value_or(QDate::currentDate());
    useExistingDatabase(databasePath);
    const qint64 companyId = existingCompanyId(company);

    const CompanyMinimumWageCheck check = MinimumWageService::checkCompany(database(), companyId, on);
    Json employees = Json::array();
    for (const EmployeeMinimumWageCheck& employee : check.employees)
        employees.push_back(employeeJson(employee));
    // An empty note is written as null rather than as an empty string.
    const QString note = check.unenteredRatesNote();
    const Json result{{"companyId", companyId},
                      {"on", isoDate(on)},
                      {"nextRateChange", isoDate(check.nextRateChange)},
                      {"note", note.isEmpty() ? Json(nullptr) : Json(text(note))},
                      {"belowToday", check.belowToday()},
                      {"belowAtNextChange", check.belowAtNextChange()},
                      {"employees", employees}};
    return result.dump() + "\n";
}

} // namespace vexlow::cli
