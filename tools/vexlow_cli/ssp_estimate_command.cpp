/*
 * Reads one JSON object from the input, checks each key and value, and passes them to
 * SicknessService::estimateSelected, returning its amount as a one-line JSON object. Each helper
 * validates one key and throws InvalidArgumentError naming that key when it is missing, has the
 * wrong type or is unknown, so no estimate is made from partial input. Unknown keys are refused
 * before any value is read.
 */
#include "ssp_estimate_command.h"

#include "cli_json_input.h"
#include "cli_options.h"
#include "cli_text.h"
#include "core/errors.h"
#include "core/sickness/sickness_service.h"

#include <QTimeZone>
#include <nlohmann/json.hpp>

namespace vexlow::cli {
namespace {

using Json = nlohmann::ordered_json;

// Returns a reference into object, so it stays valid only while object lives.
const Json& requiredKey(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end())
        throw InvalidArgumentError(QStringLiteral("missing required key \"%1\"").arg(QLatin1String(key)));
    return *found;
}

[[noreturn]] void wrongType(const char* key, const char* expected) {
    throw InvalidArgumentError(
        QStringLiteral("key \"%1\" must be %2").arg(QLatin1String(key), QLatin1String(expected)));
}

// Sickness days are calendar dates at midnight UTC.
QDateTime dateValue(const Json& value, const char* key) {
    if (!value.is_string())
        wrongType(key, "a date text \"YYYY-MM-DD\"");
    const QString text = QString::fromStdString(value.get<std::string>());
    // A text that parses but names no real day, such as month 13, gives an invalid QDate and is
    // refused below.
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        throw InvalidArgumentError(QStringLiteral("key \"%1\" holds %2, not a date \"YYYY-MM-DD\"")
                                       .arg(QLatin1String(key), quoted(text)));
    return QDateTime(date, QTime(0, 0), QTimeZone::utc());
}

Weekdays weekdaysValue(const Json& value) {
    if (!value.is_array())
        wrongType("weekdays", "an array of weekday numbers 1 to 7");
    Weekdays weekdays;
    for (const Json& day : value) {
        // The type is checked before get<int>, so a string never reaches it and a float such as
        // 2.5 is refused rather than truncated.
        if (!day.is_number_integer() || day.get<int>() < 1 || day.get<int>() > 7)
            wrongType("weekdays", "an array of weekday numbers 1 to 7");
        weekdays.insert(day.get<int>());
    }
    return weekdays;
}

QList<QDateTime> sspDatesValue(const Json& value) {
    if (!value.is_array())
        wrongType("sspDates", "an array of date texts");
    QList<QDateTime> dates;
    for (const Json& day : value)
        dates.append(dateValue(day, "sspDates"));
    return dates;
}

std::optional<double> earningsValue(const Json& object) {
    const auto found = object.find("earnings");
    // An absent key and a JSON null both mean no earnings; an integer such as 400 passes is_number
    // and becomes 400.0.
    if (found == object.end() || found->is_null())
        return std::nullopt;
    if (!found->is_number())
        wrongType("earnings", "a number");
    return found->get<double>();
}

void refuseUnknownKeys(const Json& object) {
    // Built once; it must list every key read in runSspEstimate, or a supported key would be
    // refused here.
    static const std::set<std::string> known{"start", "end", "weekdays", "sspDates", "earnings"};
    for (const auto& item : object.items())
        if (!known.count(item.key()))
            throw InvalidArgumentError(
                QStringLiteral("unknown key %1").arg(quoted(QString::fromStdString(item.key()))));
}

} // namespace

std::string runSspEstimate(const QStringList& arguments, std::istream& input) {
    // The object is discarded, so with an empty option list it serves only to check the arguments.
    CommandOptions(QStringLiteral("ssp-estimate"), arguments, {});
    const Json object = readJsonObject(input);
    refuseUnknownKeys(object);
    // C++ leaves the order of argument evaluation unspecified, so with several bad keys, which one
    // is reported first may vary.
    const double amount = SicknessService::estimateSelected(
        dateValue(requiredKey(object, "start"), "start"), dateValue(requiredKey(object, "end"), "end"),
        weekdaysValue(requiredKey(object, "weekdays")), sspDatesValue(requiredKey(object, "sspDates")),
        earningsValue(object));
    return Json{{"amount", amount}}.dump() + "\n";
}

} // namespace vexlow::cli
