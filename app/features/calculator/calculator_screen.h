#pragma once

#include "core/models/quick_calculation.h"
#include "features/calculator/calculator_tab.h"

#include <QWidget>
#include <optional>

class QStackedWidget;

namespace vexlow {

class SavedCalculationsTab;
class VxSolidTabBar;

// The Quick Calculator: the tabs "Calculator" and "Saved Calculations". The Calculator tab keeps its
// inputs while the other tab is shown; a saved calculation chosen there is handed over as the pending row
// until the Calculator tab has taken it.
class CalculatorScreen final : public QWidget {
    Q_OBJECT

public:
    enum Tab { CalculatorPage, SavedPage };

    CalculatorScreen(const AppContext& context, EstimateHandler makeEstimate, QWidget* parent = nullptr);

    CalculatorTab* calculatorTab() const { return m_calculator; }
    SavedCalculationsTab* savedTab() const { return m_saved; }
    void showTab(Tab tab);
    const std::optional<QuickCalculation>& pendingCalculation() const { return m_pending; }

private:
    void loadIntoCalculator(const QuickCalculation& calculation);

    std::optional<QuickCalculation> m_pending;
    QStackedWidget* m_pages;
    VxSolidTabBar* m_tabBar;
    CalculatorTab* m_calculator;
    SavedCalculationsTab* m_saved;
};

} // namespace vexlow
