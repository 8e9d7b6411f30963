#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace vexlow {

// What "Save Calculation" asks for.
struct CalculationLabel {
    QString label; // never empty; a label of spaces is kept as typed
    QString notes;
};

// Asks for the label and notes of a calculation to save; none when cancelled. "Save" stays disabled
// while the label is empty, so pressing it never silently stores nothing.
std::optional<CalculationLabel> askCalculationLabel(QWidget* parent);

} // namespace vexlow
