#pragma once

#include "core/models/row_reader.h"
#include "core/models/stored_codes.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace vexlow {

// One bonus of an employment record or of a quick calculation.
struct BonusLine {
    QString bonusType = codes::kBonusFixed;       // fixed or percentage
    std::optional<double> bonusAmount;            // £ per payment, for "fixed"
    std::optional<double> bonusPercentage;        // % of annual base pay, for "percentage"
    QString bonusFrequency = codes::kBonusAnnual; // weekly ... annual, one_off
    std::optional<QString> notes;

    // From an employee_bonuses row: type, amount, percentage and frequency (notes are not read back).
    static BonusLine fromRow(const rows::Source& row);
    // {"bonus_type", "bonus_amount", "bonus_percentage", "frequency", "notes"}.
    nlohmann::ordered_json toJson() const;
};

} // namespace vexlow
