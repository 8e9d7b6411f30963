/*
 * Checks the LabourCostBreakdown value type and LabourCostCalculator's period helpers. The field
 * table names all sixteen lines in member order. totalCost adds the cost lines and takes off pay
 * replaced by SSP. costAboveBasePay expresses the total as a percentage above base pay. forPeriod
 * divides every line by the periods in a year. numbered gives each line its own multiple, so a
 * dropped, doubled or swapped line changes a result.
 */
#include "core/costing/labour_cost_breakdown.h"
#include "core/costing/labour_cost_calculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexlow {
namespace {

// Every line a different amount, so a line that is dropped, doubled or swapped shows.
LabourCostBreakdown numbered(double scale) {
    return {.basePay = 1 * scale,
            .overtime = 2 * scale,
            .employerNi = 3 * scale,
            .pension = 4 * scale,
            .holiday = 5 * scale,
            .bonuses = 6 * scale,
            .uniformPpe = 7 * scale,
            .training = 8 * scale,
            .tools = 9 * scale,
            .recruitment = 10 * scale,
            .travel = 11 * scale,
            .otherOverhead = 12 * scale,
            .sspCost = 13 * scale,
            .normalPayReplacedBySsp = 14 * scale,
            .unpaidSspEstimate = 15 * scale,
            .unmatchedSspPaid = 16 * scale};
}

TEST(LabourCostBreakdownTest, FieldTableNamesEveryLineInOrder) {
    const std::vector<std::string> expectedNames = {"basePay",
                                                    "overtime",
                                                    "employerNi",
                                                    "pension",
                                                    "holiday",
                                                    "bonuses",
                                                    "uniformPpe",
                                                    "training",
                                                    "tools",
                                                    "recruitment",
                                                    "travel",
                                                    "otherOverhead",
                                                    "sspCost",
                                                    "normalPayReplacedBySsp",
                                                    "unpaidSspEstimate",
                                                    "unmatchedSspPaid"};
    std::vector<std::string> names;
    LabourCostBreakdown filled;
    double next = 1;
    // Each field holds a pointer to a member; writing 1, 2, 3… through it in table order must
    // rebuild numbered(1), which proves the order matches and that each member appears once.
    for (const auto& field : LabourCostBreakdown::fields()) {
        names.emplace_back(field.name);
        filled.*field.value = next++;
    }
    EXPECT_EQ(names, expectedNames);
    EXPECT_EQ(filled, numbered(1));
}

TEST(LabourCostBreakdownTest, TotalTakesOffReplacedPayAndLeavesOutTheLinesShownApart) {
    // 1 + ... + 13 less 14; the unpaid estimate (15) and unmatched SSP (16) stay out.
    EXPECT_EQ(numbered(1).totalCost(), 77);
    EXPECT_EQ(LabourCostBreakdown{}.totalCost(), 0);
}

TEST(LabourCostBreakdownTest, CostAboveBasePayIsPercentAboveBaseAndZeroWithoutBase) {
    // Total 77 against base 1: (77 − 1) / 1 × 100 = 7600.
    EXPECT_NEAR(numbered(1).costAboveBasePay(), 7600, 1e-9);
    const LabourCostBreakdown noBase{.employerNi = 500};
    // With no base pay the result is 0 rather than a division by zero.
    EXPECT_EQ(noBase.costAboveBasePay(), 0);
    // Total 100 − 150 = −50, so (−50 − 100) / 100 × 100 = −150.
    const LabourCostBreakdown negativeTotal{.basePay = 100, .normalPayReplacedBySsp = 150};
    EXPECT_NEAR(negativeTotal.costAboveBasePay(), -150, 1e-9);
}

TEST(LabourCostBreakdownTest, ForPeriodDividesEveryLineIncludingSsp) {
    // Names outside the four exact lower-case periods, such as "Weekly", "quarterly" or the empty
    // name, fall back to 12, the same as monthly.
    const struct {
        const char* period;
        double periodsPerYear;
    } cases[] = {{"weekly", 52}, {"fortnightly", 26}, {"monthly", 12}, {"annual", 1},
                 {"Weekly", 12}, {"quarterly", 12},   {"", 12}};
    for (const auto& c : cases) {
        const QString period = QString::fromLatin1(c.period);
        EXPECT_EQ(LabourCostCalculator::periodsPerYear(period), c.periodsPerYear) << c.period;
        // An annual breakdown scaled up by the periods per year must come back as numbered(1) on
        // every line, including the SSP lines that totalCost leaves out.
        const LabourCostBreakdown restated =
            LabourCostCalculator::forPeriod(numbered(c.periodsPerYear), period);
        for (const auto& field : LabourCostBreakdown::fields())
            EXPECT_NEAR(restated.*field.value, numbered(1).*field.value, 1e-12)
                << c.period << " " << field.name;
    }
}

} // namespace
} // namespace vexlow
