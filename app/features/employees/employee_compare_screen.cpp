/*
 * Shows a busy indicator first, then loads the active company's cost entries and swaps in two
 * panels: the tickable list on the left and the comparison on the right. The list model's
 * selectionChanged drives showComparison, which empties and rebuilds the chart, legend and summary
 * table for the selected entries in list order. With no entries, the model is deleted and the
 * right side only ever shows its empty prompt.
 */
#include "features/employees/employee_compare_screen.h"

#include "core/reporting/compare_cost_entries.h"
#include "core/state/app_state.h"
#include "features/employees/employee_compare_list.h"
#include "features/employees/employee_compare_summary_table.h"
#include "shared/charts/bar_chart.h"
#include "shared/charts/chart_labels.h"
#include "shared/charts/cost_bars.h"
#include "shared/controls/busy_indicator.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/first_paint.h"
#include "shared/controls/page_header.h"
#include "shared/controls/scroll_page.h"
#include "shared/controls/section_header.h"
#include "shared/navigation/page_stack.h"
#include "shared/theme/app_icons.h"

#include <QAbstractButton>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kChartHeight = 300;

// The first word (drawn in bold) and, for a name of more than one word, the second word's initial below it.
QString barLabel(const QString& name) {
    const QString initial = chart_labels::secondInitial(name);
    const QString first = chart_labels::firstWord(name);
    return initial.isEmpty() ? first : first + QLatin1Char('\n') + initial;
}

// One category and one cost stack per selected entry, in the given order. The scale tops out 15%
// above the largest total, e.g. a largest total of 50000 gives a maximum of 57500, leaving
// headroom above the tallest bar.
BarChart* comparisonChart(const QList<CmpEntry>& selected) {
    BarChartSetup setup;
    QList<CostStack> stacks;
    double largest = 0;
    for (const CmpEntry& entry : selected) {
        setup.categories.append(barLabel(entry.name));
        stacks.append(
            {entry.payPart, entry.niPart, entry.pensionPart, entry.holidayPart, entry.overheadPart, 0});
        largest = std::max(largest, entry.total());
    }
    setup.boldFirstLine = true;
    setup.parts = costBarParts(stacks, false);
    setup.scaleMax = largest * 1.15;
    setup.barWidth = 30;
    setup.height = kChartHeight;
    // The lambda holds its own copy of the selected list and ignores its first argument; it shows
    // the entry's base pay rounded to whole pounds, e.g. "Base Pay\n£27500".
    setup.tooltip = [selected](int, int index) {
        return QStringLiteral("Base Pay\n£") + QString::number(selected[index].payPart, 'f', 0);
    };
    auto* chart = new BarChart(setup);
    chart->setObjectName(QStringLiteral("compare-chart"));
    return chart;
}

} // namespace

EmployeeCompareScreen::EmployeeCompareScreen(const AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_views(new QStackedWidget) {
    setObjectName(QStringLiteral("employee-compare-screen"));
    auto* header = new PageHeader(QStringLiteral("Employee Cost Comparison"), PageHeader::Look::Band);
    header->addBackButton()->setObjectName(QStringLiteral("compare-back"));
    connect(header, &PageHeader::backRequested, this, [this] { PageStack::close(this); });
    QWidget* loading = busyIndicator(QStringLiteral("compare-loading"));
    m_views->addWidget(loading);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(m_views, 1);
    afterFirstPaint(loading, [this] { load(); });
}

void EmployeeCompareScreen::load() {
    QList<CmpEntry> entries;
    const std::optional<Company>& company = m_context.state.activeCompany();
    // With no active company, or one without an id, no query runs and the list stays empty.
    if (company && company->id) {
        try {
            entries = compare_cost_entries::load(m_context.database(), *company->id,
                                                 m_context.state.getCompanyDefaults(*company->id));
        } catch (const std::exception& error) {
            // The page still opens, with the empty list.
            qWarning() << "Employee comparison could not load:" << error.what();
        }
    }
    // The model is created without a parent; buildPanels either gives it to CompareListView, which
    // adopts it, or deletes it when it has no rows.
    m_model = new CompareListModel(entries);
    QWidget* panels = buildPanels();
    m_views->addWidget(panels);
    m_views->setCurrentWidget(panels);
    // Cleared only after the panels are current, so isLoading stays true until the comparison view
    // is showing.
    m_loading = false;
}

QWidget* EmployeeCompareScreen::buildPanels() {
    auto* left = new QWidget;
    left->setObjectName(QStringLiteral("compare-left"));
    left->setFixedWidth(kListWidth);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(4);
    leftLayout->addWidget(new SectionHeader(QStringLiteral("Select Employees (max 5)")));
    // With no rows, the model is deleted and m_model set to null, so listModel() returns null and
    // showComparison sees no selection; m_limitNotice also stays null in this branch.
    if (m_model->rowCount() == 0) {
        leftLayout->addWidget(new EmptyState(QStringLiteral("No active employees found."), icons::people()),
                              1);
        delete m_model;
        m_model = nullptr;
    } else {
        leftLayout->addWidget(new CompareListView(m_model), 1);
        m_limitNotice = new QLabel(QStringLiteral("Maximum 5 employees selected."));
        m_limitNotice->setObjectName(QStringLiteral("compare-limit"));
        m_limitNotice->setStyleSheet(QStringLiteral("color: #B71C1C; padding: 4px;"));
        // Starts hidden; showComparison shows it whenever the selection is full.
        m_limitNotice->hide();
        leftLayout->addWidget(m_limitNotice);
        connect(m_model, &CompareListModel::selectionChanged, this, &EmployeeCompareScreen::showComparison);
    }

    auto* right = new QWidget;
    right->setObjectName(QStringLiteral("compare-right"));
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(4);
    rightLayout->addWidget(new SectionHeader(QStringLiteral("Annual True Cost Breakdown")));
    auto* comparison = new QWidget;
    m_comparison = new QVBoxLayout(comparison);
    m_comparison->setContentsMargins(8, 8, 8, 8);
    m_comparison->setSpacing(8);
    rightLayout->addWidget(verticalScrollPage(comparison), 1);

    auto* panels = new QWidget;
    auto* row = new QHBoxLayout(panels);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    row->addWidget(left);
    row->addWidget(right, 1);
    // Runs once here so the right panel opens with its empty prompt; it needs m_comparison, which
    // is why it comes after that layout is created.
    showComparison();
    return panels;
}

void EmployeeCompareScreen::showComparison() {
    // Each rebuild deletes every widget and layout item left from the previous one, the stretch
    // included, before adding new ones.
    while (QLayoutItem* item = m_comparison->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<CmpEntry> selected =
        m_model ? m_model->selection().inListOrder(m_model->entries()) : QList<CmpEntry>();
    // m_limitNotice is set only when a model exists, so this check also guards the m_model
    // dereference.
    if (m_limitNotice)
        m_limitNotice->setVisible(m_model->selection().isFull());
    if (selected.isEmpty()) {
        auto* empty = new EmptyState(QStringLiteral("Select employees on the left to compare costs."),
                                     icons::barChart());
        empty->setObjectName(QStringLiteral("compare-empty"));
        m_comparison->addWidget(empty, 1);
        return;
    }
    m_comparison->addWidget(comparisonChart(selected));
    m_comparison->addWidget(chartLegend(costLegend(false)));
    m_comparison->addWidget(new SummaryTable(selected));
    m_comparison->addStretch(1);
}

} // namespace vexlow
