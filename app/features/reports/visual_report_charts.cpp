/*
 * Builds the chart widgets of the visual reports from entry lists that are already loaded. Each
 * bar chart fills a BarChartSetup with one category per entry, in the order given, takes its scale
 * from chart_cost_entries, and passes the chart to titled() with its heading and any legend. The
 * breakdown draws a pie instead. An empty list gives an EmptyState under the same heading, so
 * every function returns exactly one widget. Tooltip lambdas capture the entries or parts by
 * value, so they still work after the function has returned.
 */
#include "features/reports/visual_report_charts.h"

#include "core/utils/number_format.h"
#include "features/reports/cost_breakdown_pie.h"
#include "shared/charts/bar_chart.h"
#include "shared/charts/chart_labels.h"
#include "shared/charts/cost_bars.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/plain_text.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vexlow::visual_report_charts {
namespace {

// One height for all three bar charts, so a taller or shorter chart does not shift the page around
// it.
constexpr int kChartHeight = 320;

// The heading, the chart and, when given, its legend, one under the other.
QWidget* titled(const QString& title, QWidget* chart, QWidget* legend = nullptr) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 0, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(heading(title));
    layout->addWidget(chart);
    // A null legend leaves no gap; costBreakdown and companyCosts pass none.
    if (legend)
        layout->addWidget(legend);
    // The stretch keeps the heading and chart at the top when the page is taller than its content.
    layout->addStretch(1);
    return page;
}

// Keeps the chart's own heading, so an empty report still says which chart it is; the object name
// marks the empty state apart from a chart.
QWidget* empty(const QString& title, const QString& message) {
    auto* state = new EmptyState(message, icons::barChart());
    state->setObjectName(QStringLiteral("visual-report-empty"));
    return titled(title, state);
}

} // namespace

// Shared by every chart page here. The text can include an employee's name, since costBreakdown
// puts the chosen entry's name in its title.
QWidget* heading(const QString& text) {
    QLabel* label = plainLabel(text); // it may name an employee
    label->setObjectName(QStringLiteral("visual-report-heading"));
    AppTheme::setTextStyle(label, AppTheme::TextStyle::DisplaySmall);
    return label;
}

// Each entry becomes one stacked bar of six parts, always in the order pay, NI, pension, holiday,
// overhead and SSP. The axis shows the short initialName form, while fullCategories keeps the
// whole name.
QWidget* employeeCosts(const QList<VizEmpEntry>& entries) {
    const QString title = QStringLiteral("Employee Annual True Cost (stacked)");
    if (entries.isEmpty())
        return empty(title, QStringLiteral("No active employees found."));
    BarChartSetup setup;
    QList<CostStack> stacks;
    for (const VizEmpEntry& entry : entries) {
        setup.categories.append(chart_labels::initialName(entry.name));
        setup.fullCategories.append(entry.name);
        stacks.append({entry.payPart, entry.niPart, entry.pensionPart, entry.holidayPart, entry.overheadPart,
                       entry.sspPart});
    }
    // The same true flag is passed to costLegend below.
    setup.parts = costBarParts(stacks, true);
    setup.scaleMax = chart_cost_entries::employeeScale(entries);
    setup.barWidth = 22;
    setup.height = kChartHeight;
    // The index is the category position, which matches the position in entries. SSP is shown to
    // two decimals, so 118.5 reads "SSP paid £118.50", while the total uses groupedNumber with no
    // decimals.
    setup.tooltip = [entries](int, int index) {
        const VizEmpEntry& entry = entries[index];
        return entry.name + QStringLiteral("\nTotal £") + groupedNumber(entry.total(), 0) +
               QStringLiteral("\nSSP paid £") + QString::number(entry.sspPart, 'f', 2);
    };
    return titled(title, new BarChart(setup), chartLegend(costLegend(true)));
}

QWidget* costBreakdown(const QList<VizEmpEntry>& entries, const std::optional<qint64>& chosen) {
    const QString title = QStringLiteral("Cost Breakdown — ");
    if (entries.isEmpty())
        return empty(title + QStringLiteral("All Employees"), QStringLiteral("No active employees found."));
    // pieEntry picks the entry for `chosen`, or the all-employees entry when it is empty, and its
    // name completes the title.
    const VizEmpEntry shown = chart_cost_entries::pieEntry(entries, chosen);
    return titled(title + shown.name, costBreakdownPie(shown));
}

QWidget* companyCosts(const QList<VizCompanyEntry>& entries) {
    const QString title = QStringLiteral("Total Annual Workforce Cost by Company");
    if (entries.isEmpty())
        return empty(title, QStringLiteral("No companies with active employees found."));
    BarChartSetup setup;
    // A single part named "Total": one plain bar per company, with no legend.
    BarPart totals{QStringLiteral("Total"), chart_colours::kBasePay, {}};
    for (const VizCompanyEntry& entry : entries) {
        setup.categories.append(chart_labels::companyLabel(entry.name));
        totals.values.append(entry.total);
    }
    setup.parts = {totals};
    setup.scaleMax = chart_cost_entries::companyScale(entries);
    setup.barWidth = 28;
    setup.height = kChartHeight;
    // The employee count sets the plural: 1 gives "1 employee", while 0 or 3 give "0 employees"
    // and "3 employees".
    setup.tooltip = [entries](int, int index) {
        const VizCompanyEntry& entry = entries[index];
        return entry.name + QStringLiteral("\n£") + groupedNumber(entry.total, 0) + QLatin1Char('\n') +
               QString::number(entry.employeeCount) + QStringLiteral(" employee") +
               (entry.employeeCount == 1 ? QString() : QStringLiteral("s"));
    };
    return titled(title, new BarChart(setup));
}

QWidget* projectHeadcount(const QList<VizProjectEntry>& entries) {
    const QString title = QStringLiteral("Assigned Headcount by Project");
    if (entries.isEmpty())
        return empty(title, QStringLiteral("No active projects found."));
    BarChartSetup setup;
    // Grouped layout: the employees bar and the subcontractors bar stand side by side for each
    // project instead of stacking.
    setup.layout = BarChartSetup::Layout::Grouped;
    BarPart employees{QStringLiteral("Employees"), chart_colours::kBasePay, {}};
    BarPart subcontractors{QStringLiteral("Subcontractors"), chart_colours::kEmployerNi, {}};
    for (const VizProjectEntry& entry : entries) {
        setup.categories.append(chart_labels::projectLabel(entry.projectName));
        employees.values.append(entry.employees);
        subcontractors.values.append(entry.subcontractors);
    }
    setup.parts = {employees, subcontractors};
    setup.scaleMax = chart_cost_entries::headcountScale(entries);
    setup.barWidth = 14;
    setup.barGap = 3;
    setup.minSlotWidth = 90;
    setup.height = kChartHeight;
    // Counts are whole, so the axis labels print with no decimals, for example 4.0 as "4".
    setup.wholeNumbers = true;
    setup.axisLabel = [](double value) { return QString::number(value, 'f', 0); };
    // The capture copies setup.parts after both parts have been set. The tooltip looks up part
    // first, then project: part 1, index 2 shows the subcontractors count of the third project.
    setup.tooltip = [parts = setup.parts](int part, int index) {
        return parts[part].label + QStringLiteral(": ") + QString::number(parts[part].values[index], 'f', 0);
    };
    // The legend reuses the parts' own colours and labels, so it always matches the bars.
    const LegendItems legend{{employees.colour, employees.label},
                             {subcontractors.colour, subcontractors.label}};
    return titled(title, new BarChart(setup), chartLegend(legend));
}

} // namespace vexlow::visual_report_charts
