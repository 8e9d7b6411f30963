/*
 * Gives the breakdown its totals and a fixed table of its sixteen lines by name and member
 * pointer, which forPeriod walks to restate every line.
 */
#include "core/costing/labour_cost_breakdown.h"

#include <array>

namespace vexlow {
namespace {

using B = LabourCostBreakdown;

// Kept in the struct's declaration order; a line left out here would not be divided by forPeriod.
constexpr std::array<B::Field, 16> kFields = {{
    {"basePay", &B::basePay},
    {"overtime", &B::overtime},
    {"employerNi", &B::employerNi},
    {"pension", &B::pension},
    {"holiday", &B::holiday},
    {"bonuses", &B::bonuses},
    {"uniformPpe", &B::uniformPpe},
    {"training", &B::training},
    {"tools", &B::tools},
    {"recruitment", &B::recruitment},
    {"travel", &B::travel},
    {"otherOverhead", &B::otherOverhead},
    {"sspCost", &B::sspCost},
    {"normalPayReplacedBySsp", &B::normalPayReplacedBySsp},
    {"unpaidSspEstimate", &B::unpaidSspEstimate},
    {"unmatchedSspPaid", &B::unmatchedSspPaid},
}};

} // namespace

double LabourCostBreakdown::totalCost() const {
    return basePay + overtime + employerNi + pension + holiday + bonuses + uniformPpe + training + tools +
           recruitment + travel + otherOverhead + sspCost - normalPayReplacedBySsp;
}

double LabourCostBreakdown::costAboveBasePay() const {
    if (basePay == 0)
        return 0;
    // Example: a base pay of 20000 and a total of 26000 give 30.
    return (totalCost() - basePay) / basePay * 100;
}

std::span<const LabourCostBreakdown::Field> LabourCostBreakdown::fields() {
    return kFields;
}

} // namespace vexlow
