/*
 * Lays out the quick calculator's cost estimate. It restates the annual breakdown for the chosen
 * period and picks which cost rows appear, keeping four rows even at zero and dropping the other
 * rows when they are not above zero.
 */
#include "core/reporting/calculator_estimate.h"

#include "core/costing/labour_cost_calculator.h"

namespace vexlow {

LabourCostBreakdown CalculatorEstimate::periodBreakdown() const {
    return LabourCostCalculator::forPeriod(annual, period);
}

QList<EstimateLine> estimateLines(const LabourCostBreakdown& breakdown) {
    struct Line {
        const char* label;
        double amount;
        bool alwaysShown;
    };
    // Rows are shown in the order of this array.
    const Line lines[] = {
        {"Base pay", breakdown.basePay, true},          {"Overtime", breakdown.overtime, false},
        {"Employer NI", breakdown.employerNi, true},    {"Pension contribution", breakdown.pension, true},
        {"Holiday provision", breakdown.holiday, true}, {"Bonus provision", breakdown.bonuses, false},
        {"Uniform / PPE", breakdown.uniformPpe, false}, {"Training", breakdown.training, false},
        {"Tools / equipment", breakdown.tools, false},  {"Recruitment", breakdown.recruitment, false},
        {"Travel / mileage", breakdown.travel, false},  {"Other overheads", breakdown.otherOverhead, false},
        {"Est. SSP cost", breakdown.sspCost, false},
    };
    QList<EstimateLine> shown;
    for (const Line& line : lines) {
        // Optional rows are shown only when above zero, so a zero or negative amount is hidden.
        if (line.alwaysShown || line.amount > 0)
            shown.append({QString::fromUtf8(line.label), line.amount});
    }
    return shown;
}

} // namespace vexlow
