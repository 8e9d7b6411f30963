#pragma once

#include "core/costing/labour_cost_breakdown.h"

#include <nlohmann/json.hpp>

namespace vexlow::cli {

// Sets object[name]; InvalidArgumentError for a value JSON cannot carry as a number (an infinity or NaN
// from a zero working week or overflowing amounts).
void addFinite(nlohmann::ordered_json& object, const char* name, double value);

// The sixteen lines of the breakdown, in their order, under their own names.
nlohmann::ordered_json breakdownFieldsJson(const LabourCostBreakdown& breakdown);

} // namespace vexlow::cli
