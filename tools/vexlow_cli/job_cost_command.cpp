/*
 * Runs the job-cost command. It reads and checks the options and builds a JobCostRequest from
 * them, checking each id against the database. When no option gives the VAT choice or the hours,
 * it takes them from the company's stored choices. It then asks report_data::compareJobCosts for
 * the comparison and writes it as one ordered JSON object followed by a newline. The work options
 * are parsed before the database is opened, so malformed or conflicting numbers are refused before
 * any file is touched.
 */
#include "job_cost_command.h"

#include "cli_breakdown_json.h"
#include "cli_database.h"
#include "cli_options.h"
#include "cli_text.h"
#include "core/errors.h"
#include "core/productive_time/job_cost_choices.h"
#include "core/reporting/job_cost_comparison.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace vexlow::cli {
namespace {

using Json = nlohmann::ordered_json;

// Used for the start and end dates written to the output.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// Trims the text and parses it as a double. It refuses text that does not parse, zero, negative
// values and non-finite values; NaN fails the "above 0" test because every comparison with NaN is
// false. For example " 7.5 " gives 7.5, and "0" is refused with the option's name in the message.
double positiveNumber(const QString& text, const char* option) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !(value > 0) || !std::isfinite(value))
        throw InvalidArgumentError(
            QStringLiteral("%1 for %2 is not a number above 0").arg(quoted(text), QLatin1String(option)));
    return value;
}

// The match is exact and case-sensitive, so "Yes" or "y" is refused.
bool yesOrNo(const QString& text) {
    if (text == QLatin1String("yes"))
        return true;
    if (text == QLatin1String("no"))
        return false;
    throw InvalidArgumentError(QStringLiteral("%1 for --vat-reclaimed is not yes or no").arg(quoted(text)));
}

// The empty string after the switch is reached only by a value outside the three enumerators.
const char* kindName(JobCandidate::Kind kind) {
    switch (kind) {
    case JobCandidate::Kind::Employee:
        return "employee";
    case JobCandidate::Kind::JobTitle:
        return "jobTitle";
    case JobCandidate::Kind::Subcontractor:
        return "subcontractor";
    }
    return "";
}

// The key is always written: an absent value becomes JSON null, so readers see the same keys
// whether or not the amount is known.
void addOptional(Json& object, const char* name, const std::optional<double>& value) {
    if (value)
        addFinite(object, name, *value);
    else
        object[name] = nullptr;
}

Json stringsJson(const QStringList& texts) {
    Json array = Json::array();
    for (const QString& text : texts)
        array.push_back(text.toStdString());
    return array;
}

// An id of 0 leaves the id key out. Employed candidates carry their annual cost and productive
// hours. Other candidates carry the subcontract's labour, expenses and VAT split instead.
Json candidateJson(const JobCandidate& candidate) {
    Json object{{"kind", kindName(candidate.kind)}};
    if (candidate.id != 0)
        object["id"] = candidate.id;
    object["name"] = candidate.name.toStdString();
    object["trade"] = candidate.trade.toStdString();
    addOptional(object, "cost", candidate.cost);
    addOptional(object, "costPerHour", candidate.costPerHour);
    if (candidate.isEmployed()) {
        addOptional(object, "annualCost", candidate.annualCost);
        addOptional(object, "productiveHours", candidate.productiveHours);
    } else {
        addFinite(object, "labour", candidate.subcontract.labour);
        addFinite(object, "expenses", candidate.subcontract.expenses);
        addFinite(object, "vat", candidate.subcontract.vat);
    }
    object["basis"] = candidate.basis.toStdString();
    object["warnings"] = stringsJson(candidate.warnings);
    return object;
}

Json breakEvenJson(const BreakEven& breakEven) {
    Json object{{"employee", breakEven.employee.toStdString()},
                {"subcontractor", breakEven.subcontractor.toStdString()}};
    addFinite(object, "hoursPerYear", breakEven.hoursPerYear);
    object["sentence"] = breakEven.sentence.toStdString();
    // The note key appears only when there is a note, unlike the candidates' optional amounts,
    // which become null.
    if (!breakEven.note.isEmpty())
        object["note"] = breakEven.note.toStdString();
    return object;
}

// sickDaysAreCompanyAverage is true when the settings hold no expected sick days of their own.
Json productiveTimeJson(const CompanyProductiveTime& basis) {
    const TimeAllowances allowances = basis.allowances();
    return {{"bankHolidayDays", allowances.bankHolidayDays},
            {"sickDays", allowances.sickDays},
            {"sickDaysAreCompanyAverage", !basis.settings.expectedSickDays.has_value()},
            {"trainingDays", allowances.trainingDays},
            {"nonProductivePct", allowances.nonProductivePct},
            {"targetMarginPct", basis.settings.targetMarginPct},
            {"overheadRecoveryPct", basis.settings.overheadRecoveryPct}};
}

// Days and the end date are derived by the work's own methods from its hours, hours per day and
// start. Candidates and break-evens keep the order the comparison gives them.
Json comparisonJson(qint64 companyId, const JobCostComparison& comparison) {
    Json result{{"companyId", companyId}};
    addFinite(result, "hours", comparison.work.hours);
    addFinite(result, "days", comparison.work.days());
    addFinite(result, "hoursPerDay", comparison.work.hoursPerDay);
    result["start"] = comparison.work.start.toString(kDateFormat).toStdString();
    result["end"] = comparison.work.end().toString(kDateFormat).toStdString();
    result["vatReclaimed"] = comparison.vatReclaimed;
    result["productiveTime"] = productiveTimeJson(comparison.basis);
    Json candidates = Json::array();
    for (const JobCandidate& candidate : comparison.candidates)
        candidates.push_back(candidateJson(candidate));
    result["candidates"] = candidates;
    Json breakEvens = Json::array();
    for (const BreakEven& breakEven : comparison.breakEvens)
        breakEvens.push_back(breakEvenJson(breakEven));
    result["breakEvens"] = breakEvens;
    result["note"] = report_data::cisNote().toStdString();
    return result;
}

// The work as given: hours, or days at the company's hours per day.
struct StatedWork {
    // statedWork leaves exactly one of these two fields set.
    std::optional<double> hours;
    std::optional<double> days;
};

// Giving both options or neither is refused. The one that is given must be a positive finite
// number.
StatedWork statedWork(const CommandOptions& options) {
    const std::optional<QString> hours = options.value("--hours");
    const std::optional<QString> days = options.value("--days");
    if (hours && days)
        throw InvalidArgumentError(QStringLiteral("give the work as --hours or as --days, not both"));
    if (!hours && !days)
        throw InvalidArgumentError(QStringLiteral("missing option --hours (or --days) for job-cost"));
    return {hours ? std::optional<double>(positiveNumber(*hours, "--hours")) : std::nullopt,
            days ? std::optional<double>(positiveNumber(*days, "--days")) : std::nullopt};
}

} // namespace

// The first list names the single-value options. The second names the options that may repeat,
// which are read with values().
std::string runJobCost(const QStringList& arguments, std::istream&) {
    const CommandOptions options(QStringLiteral("job-cost"), arguments,
                                 {"--db", "--company", "--hours", "--days", "--start", "--vat-reclaimed"},
                                 {"--employee", "--job-title", "--subcontractor"});
    const QString databasePath = options.required("--db");
    const QString companyText = options.required("--company");
    const StatedWork work = statedWork(options);
    useExistingDatabase(databasePath);

    JobCostRequest request;
    // Each employee and subcontractor id must already exist; job titles are passed on as given,
    // without a lookup.
    request.companyId = existingCompanyId(companyText);
    for (const QString& id : options.values("--employee"))
        request.employeeIds.append(existingEmployeeId(id));
    request.jobTitles = options.values("--job-title");
    for (const QString& id : options.values("--subcontractor"))
        request.subcontractorIds.append(existingSubcontractorId(id));
    // The start defaults to today when --start is absent.
    request.start = options.date("--start").value_or(QDate::currentDate());
    const std::optional<QString> vat = options.value("--vat-reclaimed");
    // An explicit --vat-reclaimed wins; otherwise the company's stored choice is used.
    request.vatReclaimed =
        vat ? yesOrNo(*vat) : job_cost_choices::vatReclaimed(database(), request.companyId);
    // Days are turned into hours at the company's hours per day, for example --days 3 at 8 hours a
    // day gives 24 hours. The dereference relies on statedWork having set days whenever hours is
    // absent.
    request.hours = work.hours ? *work.hours
                               : *work.days * report_data::companyHoursPerDay(database(), request.companyId);

    const JobCostComparison comparison =
        report_data::compareJobCosts(database(), request, QDateTime::currentDateTime());
    // The JSON is dumped on one line and ended with a newline.
    return comparisonJson(request.companyId, comparison).dump() + "\n";
}

} // namespace vexlow::cli
