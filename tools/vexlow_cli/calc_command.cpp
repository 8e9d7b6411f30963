#include "calc_command.h"

#include "cli_json_input.h"
#include "cli_text.h"
#include "core/errors.h"
#include "core/utils/labour_cost_calculator.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace vexlow::cli {
namespace {

const QLatin1String kPeriodOption("--period");

bool isKnownPeriod(const QString& period) {
    for (const char* known : {"weekly", "fortnightly", "monthly", "annual"})
        if (period == QLatin1String(known))
            return true;
    return false;
}

// The engine restates any unknown period as monthly; on the command line a typo is refused instead.
QString checkedPeriod(const QString& period) {
    if (!isKnownPeriod(period))
        throw InvalidArgumentError(
            QStringLiteral("invalid period %1 (expected weekly, fortnightly, monthly or annual)")
                .arg(quoted(period)));
    return period;
}

std::optional<QString> periodOption(const QStringList& arguments) {
    std::optional<QString> period;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        QString value;
        if (argument == kPeriodOption) {
            if (i + 1 == arguments.size())
                throw InvalidArgumentError(QStringLiteral("option --period needs a value"));
            value = arguments.at(++i);
        } else if (argument.startsWith(kPeriodOption + QLatin1Char('='))) {
            value = argument.mid(kPeriodOption.size() + 1);
        } else if (argument.startsWith(QLatin1Char('-'))) {
            throw InvalidArgumentError(QStringLiteral("unknown option %1 for calc").arg(quoted(argument)));
        } else {
            throw InvalidArgumentError(
                QStringLiteral("unexpected argument %1 for calc").arg(quoted(argument)));
        }
        if (period)
            throw InvalidArgumentError(QStringLiteral("option --period given more than once"));
        period = checkedPeriod(value);
    }
    return period;
}

// A zero working week or overflowing amounts give infinities, which JSON cannot carry as numbers.
void addFinite(nlohmann::ordered_json& object, const char* name, double value) {
    if (!std::isfinite(value))
        throw InvalidArgumentError(
            QStringLiteral(
                "the result \"%1\" is not a finite number (check workingDaysPerWeek and the amounts)")
                .arg(QLatin1String(name)));
    object[name] = value;
}

nlohmann::ordered_json breakdownJson(const LabourCostBreakdown& breakdown) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const LabourCostBreakdown::Field& field : LabourCostBreakdown::fields())
        addFinite(object, field.name, breakdown.*field.value);
    addFinite(object, "totalCost", breakdown.totalCost());
    addFinite(object, "costAboveBasePay", breakdown.costAboveBasePay());
    return object;
}

} // namespace

std::string runCalc(const QStringList& arguments, std::istream& input) {
    const std::optional<QString> period = periodOption(arguments);
    const LabourCostInputs inputs = labourCostInputsFromJson(readJsonObject(input));
    const LabourCostBreakdown annual = LabourCostCalculator::calculate(inputs);
    const LabourCostBreakdown shown = period ? LabourCostCalculator::forPeriod(annual, *period) : annual;
    return breakdownJson(shown).dump() + '\n';
}

} // namespace vexlow::cli
