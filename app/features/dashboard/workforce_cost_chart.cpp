/*
 * Builds the workforce cost panel: a title, then either a hint or a stacked bar chart with its
 * legend. Only the first kMaxBars entries are used. Each bar is built from the parts of one
 * entry's cost, and the scale comes from workforceScale over those same entries. m_chart stays
 * null when the hint is shown.
 */
#include "features/dashboard/workforce_cost_chart.h"

#include "core/utils/number_format.h"
#include "shared/charts/bar_chart.h"
#include "shared/charts/chart_labels.h"
#include "shared/charts/cost_bars.h"
#include "shared/controls/panels.h"
#include "shared/theme/app_theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kChartHeight = 210;

} // namespace

WorkforceCostChart::WorkforceCostChart(const QList<EmpCostEntry>& entries, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("workforce-cost-chart"));
    auto* panel = new SunkenPanel;
    auto* title = new QLabel(QStringLiteral("Workforce True Cost — Annual (£)"));
    AppTheme::setTextStyle(title, AppTheme::TextStyle::HeadlineSmall);
    panel->contentLayout()->addWidget(title);

    const QList<EmpCostEntry> shown = entries.mid(0, kMaxBars);
    // With no entries or just one after the cut, the panel shows the hint and no chart.
    if (shown.size() < 2) {
        auto* hint = new QLabel(QStringLiteral("Add at least 2 employees to see the cost chart."));
        hint->setObjectName(QStringLiteral("workforce-cost-hint"));
        hint->setAlignment(Qt::AlignCenter);
        hint->setStyleSheet(QStringLiteral("color: #666666;"));
        panel->contentLayout()->addWidget(hint);
    } else {
        BarChartSetup setup;
        QList<CostStack> stacks;
        for (const EmpCostEntry& entry : shown) {
            // Each bar is labelled with a shortened name, and the full name is kept alongside it
            // at the same index.
            setup.categories.append(chart_labels::dashboardShortName(entry.name));
            setup.fullCategories.append(entry.name);
            // The parts are base pay, employer NI, pension, holiday and overheads, and the sixth
            // part is always 0 here.
            stacks.append(
                {entry.basePay, entry.employerNi, entry.pension, entry.holiday, entry.overheads, 0});
        }
        setup.parts = costBarParts(stacks, false);
        setup.scaleMax = chart_cost_entries::workforceScale(shown);
        setup.barWidth = 22;
        setup.height = kChartHeight;
        // The tooltip ignores its first argument and shows only the base pay of the hovered bar,
        // rounded to whole pounds. A base pay of 28450.6 reads "Base Pay\n£28451".
        setup.tooltip = [shown](int, int index) {
            return QStringLiteral("Base Pay\n£") + QString::number(shown[index].basePay, 'f', 0);
        };
        setup.valueText = [](double value) { return QStringLiteral("£") + groupedNumber(value, 0); };
        // The first entry is reported as the highest, which holds only because the entries arrive
        // sorted. With three entries the summary begins "Workforce true cost, 3 employees,
        // highest" and then gives that entry's name and its total through valueText.
        setup.summary = QStringLiteral("Workforce true cost, %1 employees, highest %2 %3")
                            .arg(shown.size())
                            .arg(shown.first().name, setup.valueText(shown.first().total()));
        m_chart = new BarChart(setup);
        panel->contentLayout()->addWidget(m_chart);
        panel->contentLayout()->addWidget(chartLegend(costLegend(false)));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
}

} // namespace vexlow
