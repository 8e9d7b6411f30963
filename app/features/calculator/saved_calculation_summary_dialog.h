#pragma once

class QWidget;

namespace vexlow {

struct QuickCalculation;

// Shows a saved calculation's terms and totals. True when the user chose "Load into Calculator".
bool showSavedCalculationSummary(const QuickCalculation& calculation, QWidget* parent);

} // namespace vexlow
