/*
 * Shows the Calculator tab's result column: a toolbar with the period dropdown and the report
 * button sits over a scrolling body. showResult stores the form result and rebuilds the body as
 * one of two things: the breakdown restated for the chosen period, or an empty state that carries
 * the form's problem text. Choosing a period rebuilds the body from the stored result and then
 * emits periodChanged. The report button only emits reportRequested, and it is enabled only while
 * the result has annual figures. The body is one widget at a time, swapped by replaceBody.
 */
#include "features/calculator/calculator_results.h"

#include "shared/controls/cost_breakdown_table.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/keyboard_shortcuts.h"
#include "shared/controls/panels.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/productive_hour_group.h"
#include "shared/controls/section_header.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kInfoIconSize = 16;

// Builds the info panel under the table, printing the percentage with one decimal place, so a
// costAboveBasePay() of 23.456 reads "True cost is 23.5% above base pay".
QWidget* costAbovePanel(const LabourCostBreakdown& breakdown) {
    auto* panel = new RaisedPanel;
    auto* icon = new QLabel;
    icon->setPixmap(icons::tinted(icons::info(), kInfoIconSize, QColor(AppTheme::kBrandBlue)));
    auto* text =
        plainLabel(QStringLiteral("True cost is ") + QString::number(breakdown.costAboveBasePay(), 'f', 1) +
                   QStringLiteral("% above base pay"));
    text->setObjectName(QStringLiteral("cost-above-base"));
    text->setWordWrap(true);
    AppTheme::setTextStyle(text, AppTheme::TextStyle::Label);
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    // Stretch factor 1 gives the text all the spare width, so it wraps beside the fixed-size icon.
    row->addWidget(text, 1);
    panel->contentLayout()->addLayout(row);
    return panel;
}

} // namespace

CalculatorResults::CalculatorResults(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("calculator-results"));
    auto* content = new QWidget;
    m_bodyLayout = new QVBoxLayout(content);
    m_bodyLayout->setContentsMargins(12, 12, 12, 12);
    auto* scroll = new QScrollArea;
    scroll->setFocusPolicy(Qt::NoFocus); // the controls inside take the focus, and scroll into view
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // toolbar() must run before the showResult call below, because showResult enables or disables
    // m_report, which toolbar() creates.
    layout->addWidget(toolbar());
    layout->addWidget(scroll, 1);
    // An empty result has no annual figures, so the first body is the empty state and the report
    // button starts disabled.
    showResult({});
}

QWidget* CalculatorResults::toolbar() {
    auto* period = new VxDropdown({{codes::kPeriodWeekly, QStringLiteral("Weekly")},
                                   {codes::kPeriodFortnightly, QStringLiteral("Fortnightly")},
                                   {codes::kPeriodMonthly, QStringLiteral("Monthly")},
                                   {codes::kPeriodAnnual, QStringLiteral("Annual")}},
                                  m_period);
    period->setObjectName(QStringLiteral("results-period"));
    // The stored result is redrawn for the new period before periodChanged is emitted, so a
    // listener reading period() finds the breakdown already updated.
    connect(period, &VxDropdown::valueChosen, this, [this](const QVariant& value) {
        m_period = value.toString();
        showResult(m_result);
        emit periodChanged();
    });
    m_report = new ToolbarButton(
        QStringLiteral("Generate Report"), [this] { emit reportRequested(); }, icons::document(), true);
    m_report->setObjectName(QStringLiteral("generate-report"));
    keyboard_shortcuts::bindButton(m_report, keyboard_shortcuts::print());
    auto* bar = new VxToolbar({plainLabel(QStringLiteral("Show results as:")), period});
    bar->addStretch();
    bar->addControl(m_report);
    return bar;
}

void CalculatorResults::showResult(const CalculatorForm::Result& result) {
    // Stored first, because breakdown() reads m_result for the productive-hour group, and a later
    // period change redraws from it.
    m_result = result;
    m_report->setEnabled(result.annual.has_value());
    if (result.annual) {
        replaceBody(breakdown(*result.annual));
        return;
    }
    auto* empty =
        new EmptyState(result.problem.isEmpty() ? QStringLiteral("Enter a pay rate to see the cost breakdown")
                                                : result.problem,
                       icons::calculator());
    empty->setObjectName(QStringLiteral("results-empty"));
    replaceBody(empty);
}

QWidget* CalculatorResults::breakdown(const LabourCostBreakdown& annual) const {
    // The result is held as annual figures and restated here, so the table lines and the table
    // total both come from the restated breakdown.
    const LabourCostBreakdown shown = LabourCostCalculator::forPeriod(annual, m_period);
    QList<CostLine> lines;
    for (const EstimateLine& line : estimateLines(shown))
        lines.append({line.label, line.amount});

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("results-breakdown"));
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // The header carries the period code in capitals.
    layout->addWidget(new SectionHeader(QStringLiteral("Cost Breakdown — ") + m_period.toUpper()));
    layout->addWidget(new CostBreakdownTable(lines, shown.totalCost()));
    layout->addWidget(costAbovePanel(shown));
    // The productive-hour group is added only when the form produced a productive rate.
    if (m_result.productiveRate)
        layout->addWidget(new ProductiveHourGroup(*m_result.productiveRate, m_result.productiveBasis));
    layout->addStretch(1);
    return body;
}

// Deleting nullptr does nothing, so the first call, made before any body exists, just adds the new
// one; later calls destroy the old body together with its child widgets.
void CalculatorResults::replaceBody(QWidget* body) {
    // Nothing in the old body is mid-event: every change comes from the form or the period choice.
    delete m_body;
    m_body = body;
    m_bodyLayout->addWidget(m_body);
    // At once, not when the layout's queued show comes round, so the result is there as soon as it is set.
    m_body->show();
}

} // namespace vexlow
