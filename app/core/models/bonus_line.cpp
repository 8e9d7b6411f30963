/*
 * Reads a bonus from a row source and writes it as ordered JSON. The two are not inverses: fromRow
 * leaves notes unset, and the JSON names the frequency "frequency" rather than "bonus_frequency".
 */
#include "core/models/bonus_line.h"

#include "core/models/row_reader.h"

namespace vexlow {
namespace {

// An absent optional becomes JSON null rather than being left out, so every key is present in the
// output whatever the line holds.
nlohmann::ordered_json jsonOf(const std::optional<double>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

} // namespace

BonusLine BonusLine::fromRow(const rows::Source& row) {
    BonusLine line;
    line.bonusType = rows::requireText(row, "bonus_type");
    line.bonusAmount = rows::optionalNumber(row, "bonus_amount");
    line.bonusPercentage = rows::optionalNumber(row, "bonus_percentage");
    line.bonusFrequency = rows::requireText(row, "bonus_frequency");
    return line;
}

nlohmann::ordered_json BonusLine::toJson() const {
    return {
        {"bonus_type", bonusType.toStdString()},
        {"bonus_amount", jsonOf(bonusAmount)},
        {"bonus_percentage", jsonOf(bonusPercentage)},
        {"frequency", bonusFrequency.toStdString()},
        {"notes", notes ? nlohmann::ordered_json(notes->toStdString()) : nlohmann::ordered_json(nullptr)}};
}

} // namespace vexlow
