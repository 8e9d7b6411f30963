#pragma once

#include <span>

namespace vexlow {

// The true cost of one employment, split into its sixteen lines; pounds per year unless restated for a
// pay period. A plain value: the SSP reporting adjusts a copy, never the original.
struct LabourCostBreakdown {
    double basePay = 0;
    double overtime = 0;
    double employerNi = 0;
    double pension = 0;
    double holiday = 0;
    double bonuses = 0;
    double uniformPpe = 0;
    double training = 0;
    double tools = 0;
    double recruitment = 0;
    double travel = 0;
    double otherOverhead = 0;
    double sspCost = 0;
    double normalPayReplacedBySsp = 0;
    double unpaidSspEstimate = 0; // shown apart, never in the total
    double unmatchedSspPaid = 0;  // shown apart, never in the total

    // Every line except the two shown apart, with the pay that SSP replaced taken off.
    double totalCost() const;
    // How far the total lies above base pay, in percent; 0 when there is no base pay.
    double costAboveBasePay() const;

    // One line of the breakdown by its field name, for code that walks all sixteen in order.
    struct Field {
        const char* name;
        double LabourCostBreakdown::*value;
    };
    static std::span<const Field> fields();

    bool operator==(const LabourCostBreakdown&) const = default;
};

} // namespace vexlow
