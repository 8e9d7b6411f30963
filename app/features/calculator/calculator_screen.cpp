/*
 * Stacks the Calculator tab and the Saved Calculations tab under a solid tab bar that switches the
 * stack's pages. A saved calculation chosen on the Saved tab arrives through loadRequested. The
 * Calculator page is then brought forward and the row is loaded into it at once, so the pending
 * slot is empty again before the method returns.
 */
#include "features/calculator/calculator_screen.h"

#include "features/calculator/saved_calculations_tab.h"
#include "shared/controls/vx_solid_tab_bar.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace vexlow {

CalculatorScreen::CalculatorScreen(const AppContext& context, EstimateHandler makeEstimate, QWidget* parent)
    : QWidget(parent), m_pages(new QStackedWidget),
      m_calculator(new CalculatorTab(context, std::move(makeEstimate))),
      m_saved(new SavedCalculationsTab(context)) {
    setObjectName(QStringLiteral("calculator-screen"));
    // Pages are added in the order of the Tab enum, so showTab can use the enum value as the stack
    // index: CalculatorPage is 0 and SavedPage is 1.
    m_pages->addWidget(m_calculator);
    m_pages->addWidget(m_saved);
    m_tabBar =
        new VxSolidTabBar({QStringLiteral("Calculator"), QStringLiteral("Saved Calculations")}, m_pages);
    connect(m_saved, &SavedCalculationsTab::loadRequested, this, &CalculatorScreen::loadIntoCalculator);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabBar);
    layout->addWidget(m_pages, 1);
}

void CalculatorScreen::showTab(Tab tab) {
    m_pages->setCurrentIndex(tab);
}

void CalculatorScreen::loadIntoCalculator(const QuickCalculation& calculation) {
    m_pending = calculation;
    showTab(CalculatorPage);
    // The Calculator tab lives as long as the screen, so it takes the row at once.
    m_calculator->loadSaved(*m_pending);
    m_pending.reset();
}

} // namespace vexlow
