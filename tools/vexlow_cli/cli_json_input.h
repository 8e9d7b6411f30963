#pragma once

#include "core/costing/labour_cost_calculator.h"

#include <iosfwd>
#include <nlohmann/json.hpp>

namespace vexlow::cli {

// The whole of the input as one JSON object; anything else raises InvalidArgumentError.
nlohmann::ordered_json readJsonObject(std::istream& input);

// The calculator's inputs from an object keyed by their names. Required keys must be present with a
// value of their type; optional keys that are absent or null keep their defaults. "bonusLines" holds
// objects keyed like BonusLine::toJson. Unknown keys are refused, so a misspelt option cannot silently
// fall back to its default. Problems raise InvalidArgumentError naming the key.
LabourCostInputs labourCostInputsFromJson(const nlohmann::ordered_json& object);

} // namespace vexlow::cli
