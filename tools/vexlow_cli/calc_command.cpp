/*
 * Implements calc: it reads the calculator inputs as one JSON object from standard input, computes
 * the annual breakdown, optionally restates it for a checked period, and prints the breakdown
 * fields followed by two totals, refusing any value that is not a finite number.
 */
#include "calc_command.h"

#include "cli_breakdown_json.h"
#include "cli_json_input.h"
#include "cli_options.h"
#include "cli_text.h"
#include "core/costing/labour_cost_calculator.h"
#include "core/errors.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace vexlow::cli {
namespace {

// Exact, case-sensitive comparison with the four period names the command accepts; "Monthly" or
// "month" returns false.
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
    // Only --period is named here; when it is absent the result is nullopt and runCalc prints the
    // annual breakdown.
    const std::optional<QString> period =
        CommandOptions(QStringLiteral("calc"), arguments, {"--period"}).value("--period");
    if (!period)
        return std::nullopt;
    return checkedPeriod(*period);
}

// Appends totalCost and costAboveBasePay after the sixteen fields; each passes through addFinite,
// so an infinite or NaN total refuses the whole command and nothing is printed.
nlohmann::ordered_json breakdownJson(const LabourCostBreakdown& breakdown) {
    nlohmann::ordered_json object = breakdownFieldsJson(breakdown);
    addFinite(object, "totalCost", breakdown.totalCost());
    addFinite(object, "costAboveBasePay", breakdown.costAboveBasePay());
    return object;
}

} // namespace

std::string runCalc(const QStringList& arguments, std::istream& input) {
    // The period is checked before standard input is read, so a mistyped period is refused without
    // consuming the input.
    const std::optional<QString> period = periodOption(arguments);
    const LabourCostInputs inputs = labourCostInputsFromJson(readJsonObject(input));
    const LabourCostBreakdown annual = LabourCostCalculator::calculate(inputs);
    // forPeriod restates the annual breakdown that was already computed; without --period the
    // annual figures are printed unchanged.
    const LabourCostBreakdown shown = period ? LabourCostCalculator::forPeriod(annual, *period) : annual;
    return breakdownJson(shown).dump() + '\n';
}

} // namespace vexlow::cli
