#pragma once

#include "core/costing/labour_cost_breakdown.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// One line of a quick calculator's cost breakdown as the screen and the estimate document show it.
struct EstimateLine {
    QString label;
    double amount = 0;
};

// What the one-page cost estimate of the quick calculator prints: everything is gathered by the screen,
// so the document only lays it out.
struct CalculatorEstimate {
    struct InputLine {
        QString label; // "Pay type", "Pay rate", "Hours per week", ...
        QString value; // as the document prints it, e.g. "£12.00 / hourly"
    };

    std::optional<QString> companyName; // trading name, else name; none without an active company
    // A saved calculation's own label and description, so that two printed ones can be told apart; empty
    // for the calculator's unsaved figures.
    QString label;
    QString description;
    QList<InputLine> inputSummary;
    QString period; // "weekly", "fortnightly", "monthly" or "annual"
    LabourCostBreakdown annual;
    QDateTime generatedAt;

    // The annual breakdown restated for `period`.
    LabourCostBreakdown periodBreakdown() const;
};

// The rows of a quick calculator breakdown in their order: base pay, employer NI, pension and holiday
// always, every other line only when above 0.
QList<EstimateLine> estimateLines(const LabourCostBreakdown& breakdown);

} // namespace vexlow
