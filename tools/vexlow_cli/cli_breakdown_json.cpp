/*
 * Turns a labour cost breakdown into ordered JSON and refuses with InvalidArgumentError any value
 * that is infinite or NaN, since JSON has no number for it.
 */
#include "cli_breakdown_json.h"

#include "core/errors.h"

#include <cmath>

namespace vexlow::cli {

void addFinite(nlohmann::ordered_json& object, const char* name, double value) {
    if (!std::isfinite(value))
        throw InvalidArgumentError(
            QStringLiteral(
                "the result \"%1\" is not a finite number (check workingDaysPerWeek and the amounts)")
                .arg(QLatin1String(name)));
    object[name] = value;
}

nlohmann::ordered_json breakdownFieldsJson(const LabourCostBreakdown& breakdown) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const LabourCostBreakdown::Field& field : LabourCostBreakdown::fields())
        addFinite(object, field.name, breakdown.*field.value);
    return object;
}

} // namespace vexlow::cli
