/*
 * Reads a command's input as one JSON object and turns it into LabourCostInputs. Each key table
 * pairs a JSON name with a member pointer and a presence. readKeys walks a table through valueOf
 * and the typed assign overloads, so the type checks and the messages are shared by every key.
 * refuseUnknownKeys checks every top-level name before any value is read. Bonus lines go through
 * the same helpers with their own key list and a path such as "bonusLines[2].frequency" in
 * messages. Every problem is an InvalidArgumentError quoting the key path.
 */
#include "cli_json_input.h"

#include "cli_text.h"
#include "core/errors.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <optional>

namespace vexlow::cli {
namespace {

using Json = nlohmann::ordered_json;

// A Required key that is absent throws. An Optional key that is absent or null leaves the member
// at the default LabourCostInputs gives it.
enum class Presence { Required, Optional };

// One entry ties a JSON name to a member of type Value, so a single template reads every key of
// that type.
template <typename Value> struct Key {
    const char* name;
    Value LabourCostInputs::*member;
    Presence presence;
};

using enum Presence;
using In = LabourCostInputs;

// assign accepts any JSON number, integer or not, so "payRate": 12 is read as 12.0.
constexpr Key<double> kNumberKeys[] = {
    {"payRate", &In::payRate, Required},
    {"contractedHoursPerWeek", &In::contractedHoursPerWeek, Required},
    {"workingDaysPerWeek", &In::workingDaysPerWeek, Required},
    {"holidayEntitlement", &In::holidayEntitlement, Required},
    {"employerPensionPct", &In::employerPensionPct, Required},
    {"pensionLowerThreshold", &In::pensionLowerThreshold, Required},
    {"pensionUpperThreshold", &In::pensionUpperThreshold, Required},
    {"employerNiRate", &In::employerNiRate, Required},
    {"niSecondaryThreshold", &In::niSecondaryThreshold, Required},
    {"uniformPpe", &In::uniformPpe, Required},
    {"training", &In::training, Required},
    {"tools", &In::tools, Required},
    {"travel", &In::travel, Required},
    {"otherOverhead", &In::otherOverhead, Required},
    {"employmentAllowanceAmount", &In::employmentAllowanceAmount, Optional},
    {"overtimeHoursPerWeek", &In::overtimeHoursPerWeek, Optional},
    {"overtimeRateMultiplier", &In::overtimeRateMultiplier, Optional},
    {"recruitment", &In::recruitment, Optional},
    {"sspCost", &In::sspCost, Optional},
};

// A required key holding null is passed to assign and fails its type check, e.g. "payType": null
// gives "must be a string, not null".
constexpr Key<QString> kTextKeys[] = {
    {"payType", &In::payType, Required},
    {"payPeriod", &In::payPeriod, Required},
    {"holidayCalcMethod", &In::holidayCalcMethod, Required},
    {"pensionBasis", &In::pensionBasis, Required},
};

// Flags must be JSON true or false; 0 and 1 are refused by the boolean check.
constexpr Key<bool> kFlagKeys[] = {
    {"employmentAllowanceEnabled", &In::employmentAllowanceEnabled, Optional},
    {"isApprentice", &In::isApprentice, Optional},
    {"isNiExempt", &In::isNiExempt, Optional},
    {"isUnder21", &In::isUnder21, Optional},
};

// bonusLines is listed separately because each element is an object read by bonusLineFromJson.
// kBonusLineKeys are the only names its lines may hold.
constexpr const char* kBonusLinesKey = "bonusLines";
constexpr const char* kBonusLineKeys[] = {"bonus_type", "bonus_amount", "bonus_percentage", "frequency",
                                          "notes"};

InvalidArgumentError missingKey(const std::string& path) {
    return InvalidArgumentError(QStringLiteral("missing required key %1").arg(quoted(path)));
}

InvalidArgumentError wrongType(const std::string& path, const char* expected, const Json& value) {
    return InvalidArgumentError(
        QStringLiteral("%1 must be %2, not %3")
            .arg(quoted(path), QLatin1String(expected), QLatin1String(value.type_name())));
}

void assign(const Json& value, const std::string& path, double& target) {
    if (!value.is_number())
        throw wrongType(path, "a number", value);
    target = value.get<double>();
}

void assign(const Json& value, const std::string& path, QString& target) {
    if (!value.is_string())
        throw wrongType(path, "a string", value);
    target = QString::fromStdString(value.get<std::string>());
}

void assign(const Json& value, const std::string& path, bool& target) {
    if (!value.is_boolean())
        throw wrongType(path, "true or false", value);
    target = value.get<bool>();
}

// The value under a key, or none when it is absent or null; a required key must be present.
const Json* valueOf(const Json& object, const char* key, const std::string& path, Presence presence) {
    const auto found = object.find(key);
    if (found == object.end()) {
        if (presence == Required)
            throw missingKey(path);
        return nullptr;
    }
    // Null means absent only for optional keys. For a required key the null is returned so that
    // assign reports the wrong type.
    if (found->is_null() && presence == Optional)
        return nullptr;
    return &*found;
}

template <typename Value, std::size_t Count>
void readKeys(const Json& object, const Key<Value> (&keys)[Count], LabourCostInputs& inputs) {
    // The key name doubles as the message path, because top-level keys have no prefix.
    for (const Key<Value>& key : keys)
        if (const Json* value = valueOf(object, key.name, key.name, key.presence))
            assign(*value, key.name, inputs.*key.member);
}

template <typename Value, std::size_t Count>
bool isKey(const std::string& name, const Key<Value> (&keys)[Count]) {
    return std::any_of(std::begin(keys), std::end(keys),
                       [&](const Key<Value>& key) { return name == key.name; });
}

bool isInputKey(const std::string& name) {
    return name == kBonusLinesKey || isKey(name, kNumberKeys) || isKey(name, kTextKeys) ||
           isKey(name, kFlagKeys);
}

bool isBonusLineKey(const std::string& name) {
    return std::any_of(std::begin(kBonusLineKeys), std::end(kBonusLineKeys),
                       [&](const char* key) { return name == key; });
}

// prefix is put before the name in the message, e.g. "bonusLines[0].amount" for a misspelt key in
// the first line.
void refuseUnknownKeys(const Json& object, const std::string& prefix, bool (*known)(const std::string&)) {
    for (const auto& [name, value] : object.items())
        if (!known(name))
            throw InvalidArgumentError(QStringLiteral("unknown key %1").arg(quoted(prefix + name)));
}

// Absent or null gives nullopt, so a BonusLine keeps "not given" apart from an explicit 0.
template <typename Value>
std::optional<Value> optionalField(const Json& line, const char* key, const std::string& prefix) {
    const Json* value = valueOf(line, key, prefix + key, Optional);
    if (!value)
        return std::nullopt;
    Value result{};
    assign(*value, prefix + key, result);
    return result;
}

BonusLine bonusLineFromJson(const Json& line, const std::string& path) {
    if (!line.is_object())
        throw wrongType(path, "an object", line);
    const std::string prefix = path + ".";
    refuseUnknownKeys(line, prefix, isBonusLineKey);
    BonusLine result;
    // valueOf either returns a pointer for a Required key or throws, so the dereference always has
    // a value. A present null then fails in assign.
    assign(*valueOf(line, "bonus_type", prefix + "bonus_type", Required), prefix + "bonus_type",
           result.bonusType);
    assign(*valueOf(line, "frequency", prefix + "frequency", Required), prefix + "frequency",
           result.bonusFrequency);
    result.bonusAmount = optionalField<double>(line, "bonus_amount", prefix);
    result.bonusPercentage = optionalField<double>(line, "bonus_percentage", prefix);
    result.notes = optionalField<QString>(line, "notes", prefix);
    return result;
}

QList<BonusLine> bonusLinesFromJson(const Json& object) {
    const Json* lines = valueOf(object, kBonusLinesKey, kBonusLinesKey, Optional);
    if (!lines)
        return {};
    if (!lines->is_array())
        throw wrongType(kBonusLinesKey, "an array", *lines);
    QList<BonusLine> result;
    // The index goes into the path, so the third element is reported as "bonusLines[2]".
    for (std::size_t i = 0; i < lines->size(); ++i)
        result.append(
            bonusLineFromJson(lines->at(i), std::string(kBonusLinesKey) + "[" + std::to_string(i) + "]"));
    return result;
}

// nlohmann prefixes its messages with an internal id such as "[json.exception.parse_error.101] ".
QString withoutExceptionId(const char* message) {
    // For example "[json.exception.parse_error.101] parse error at …" becomes "parse error at …".
    // Text that does not start with "[" or has no "] " is kept whole.
    const QString text = QString::fromUtf8(message);
    const qsizetype end = text.startsWith(QLatin1Char('[')) ? text.indexOf(QLatin1String("] ")) : -1;
    return end < 0 ? text : text.mid(end + 2);
}

} // namespace

nlohmann::ordered_json readJsonObject(std::istream& input) {
    // The stream is read to its end and parsed as one document.
    const std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    Json parsed;
    try {
        parsed = Json::parse(text);
    } catch (const Json::exception& error) {
        throw InvalidArgumentError(
            QStringLiteral("malformed JSON input: %1").arg(withoutExceptionId(error.what())));
    }
    // A valid document of another kind is refused by its type, e.g. "[1]" gives "not array".
    if (!parsed.is_object())
        throw InvalidArgumentError(QStringLiteral("the input must be one JSON object, not %1")
                                       .arg(QLatin1String(parsed.type_name())));
    return parsed;
}

LabourCostInputs labourCostInputsFromJson(const nlohmann::ordered_json& object) {
    // Unknown names are checked before any value is read. A misspelt required key is therefore
    // reported as unknown, not as the missing key it was meant to be.
    refuseUnknownKeys(object, std::string(), isInputKey);
    LabourCostInputs inputs;
    readKeys(object, kNumberKeys, inputs);
    readKeys(object, kTextKeys, inputs);
    readKeys(object, kFlagKeys, inputs);
    // An absent or null "bonusLines" gives an empty list.
    inputs.bonusLines = bonusLinesFromJson(object);
    return inputs;
}

} // namespace vexlow::cli
