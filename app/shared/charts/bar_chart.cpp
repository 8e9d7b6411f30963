/*
 * Draws categories as grouped or stacked bars with Qt Charts, kBarsPerPage categories at a time.
 * The constructor corrects the scale, lays out an optional pager above a horizontally scrolling
 * chart view, and calls showBars. showBars replaces the series and both axes with ones built from
 * the current page's slice of the setup. keepBarWidth runs on each plot-area change and after each
 * page, turning the wanted pixel width into the series' share of a category. axisStep and
 * axisTicks choose round steps for the value axis.
 */
#include "shared/charts/bar_chart.h"

#include "core/utils/number_format.h"
#include "shared/charts/chart_labels.h"
#include "shared/charts/chart_tooltip.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace vexlow {
namespace {

// The value axis aims for about this many steps across its span.
constexpr int kTicks = 5;
// Room for the value axis and the chart's margins beside the bars.
constexpr int kAxisRoom = 64;

QCategoryAxis* valueAxis(const BarChartSetup& setup) {
    auto* axis = new QCategoryAxis;
    axis->setRange(setup.scaleMin, setup.scaleMax);
    axis->setStartValue(setup.scaleMin);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setLabelsFont(chartFont());
    axis->setGridLineColor(QColor(0xE0, 0xE0, 0xE0));
    axis->setLineVisible(false);
    QStringList labels;
    const QList<double> ticks = axisTicks(setup.scaleMin, setup.scaleMax, setup.wholeNumbers);
    for (double tick : ticks)
        labels.append(chart_labels::drawnLabel(setup.axisLabel(tick)));
    // The axis keys its categories by label, so labels go through distinctLabels before they are
    // appended.
    labels = distinctLabels(labels);
    for (int i = 0; i < ticks.size(); ++i)
        axis->append(labels[i], ticks[i]);
    return axis;
}

QBarCategoryAxis* categoryAxis(const BarChartSetup& setup) {
    auto* axis = new QBarCategoryAxis;
    QStringList labels;
    for (const QString& category : setup.categories)
        labels.append(chart_labels::drawnLabel(category, setup.boldFirstLine));
    axis->append(distinctLabels(labels));
    axis->setLabelsFont(chartFont());
    axis->setGridLineVisible(false);
    axis->setLabelsAngle(0);
    return axis;
}

QAbstractBarSeries* barSeries(const BarChartSetup& setup) {
    QAbstractBarSeries* series = setup.layout == BarChartSetup::Layout::Stacked
                                     ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                     : static_cast<QAbstractBarSeries*>(new QBarSeries);
    for (const BarPart& part : setup.parts) {
        auto* set = new QBarSet(chart_labels::drawnLabel(part.label));
        set->setColor(part.colour);
        // Grouped bars stand apart by a border of the chart's face, half the gap on either side.
        set->setPen(setup.barGap > 0 ? QPen(Qt::white, setup.barGap) : QPen(Qt::NoPen));
        for (double value : part.values)
            set->append(std::max(0.0, value));
        series->append(set);
    }
    return series;
}

} // namespace

double axisStep(double span, bool wholeNumbers) {
    const double raw = span / kTicks;
    // A zero or negative span gives a step of 1.
    if (raw <= 0)
        return 1;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double scaled = raw / magnitude;
    // Rounds up to 1, 2, 5 or 10 times a power of ten. A span of 37 gives raw 7.4, magnitude 1 and
    // step 10; a span of 12 gives raw 2.4 and step 5.
    const double nice = scaled <= 1 ? 1 : scaled <= 2 ? 2 : scaled <= 5 ? 5 : 10;
    const double step = nice * magnitude;
    // Whole-number steps never fall below 1. A span of 0.37 gives a step of 0.1, which rounds to 0
    // and is raised to 1.
    return wholeNumbers ? std::max(1.0, std::round(step)) : step;
}

QList<double> axisTicks(double max, bool wholeNumbers) {
    return axisTicks(0, max, wholeNumbers);
}

QList<double> axisTicks(double min, double max, bool wholeNumbers) {
    const double step = axisStep(max - min, wholeNumbers);
    // Ticks start at the first multiple of the step at or above min, or at 0 when min is not above
    // 0. The epsilon keeps a min that lies on a multiple from being pushed one step up by rounding
    // error.
    const double first = min > 0 ? std::ceil(min / step - 1e-9) : 0;
    QList<double> ticks;
    // The epsilon also keeps a max that lies on a multiple. Min 15 and max 60 give step 10 and
    // ticks 20 to 60, while 0 to 37 gives 0, 10, 20 and 30.
    for (double i = first; i * step <= max * (1 + 1e-9); ++i)
        ticks.append(i * step);
    return ticks;
}

BarChart::BarChart(BarChartSetup setup, QWidget* parent)
    : QWidget(parent), m_setup(std::move(setup)), m_chart(new QChart), m_view(new QChartView(m_chart)),
      m_scroll(new QScrollArea), m_tooltip(new ChartTooltip(this)) {
    setObjectName(QStringLiteral("bar-chart"));
    // Bars that are all 0 (costs without company rates) still get a readable axis.
    if (!(m_setup.scaleMax > m_setup.scaleMin))
        m_setup.scaleMax = m_setup.scaleMin + 1;
    applyChartLook(m_chart);

    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setFixedHeight(m_setup.height);
    if (m_setup.fixedWidth > 0)
        m_view->setFixedWidth(m_setup.fixedWidth);

    m_scroll->setObjectName(QStringLiteral("bar-chart-scroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // With a fixed width the chart keeps that width and the area scrolls; otherwise the chart
    // follows the area's width, down to the minimum that showBars sets.
    m_scroll->setWidgetResizable(m_setup.fixedWidth <= 0);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(m_view);
    // Adds the horizontal scroll bar's height so the scroll bar never covers the bars.
    m_scroll->setFixedHeight(m_setup.height + m_scroll->horizontalScrollBar()->sizeHint().height());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Without a pager, m_pageLabel and the buttons stay null, which showBars checks for.
    if (m_setup.categories.size() > kBarsPerPage)
        layout->addWidget(pager());
    layout->addWidget(m_scroll);

    // Connected before the first showBars, so the plot area's first layout already sizes the bars.
    connect(m_chart, &QChart::plotAreaChanged, this, &BarChart::keepBarWidth);
    showBars();
}

int BarChart::pageSize() const {
    // The last page holds whatever is left; for example, with pages of 10, 23 categories leave 3
    // on the last page.
    return static_cast<int>(std::min<qsizetype>(kBarsPerPage, m_setup.categories.size() - m_pageStart));
}

void BarChart::showPage(int firstCategory) {
    const int total = static_cast<int>(m_setup.categories.size());
    const int lastPageStart = std::max(0, (total - 1) / kBarsPerPage * kBarsPerPage);
    // Snaps to a page start and clamps. With pages of 10 and 23 categories the last start is 20,
    // so asking for 35 gives 20 and asking for -10 gives 0.
    m_pageStart = std::clamp(firstCategory / kBarsPerPage * kBarsPerPage, 0, lastPageStart);
    showBars();
}

QWidget* BarChart::pager() {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("bar-chart-pager"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pageLabel = new QLabel;
    m_pageLabel->setFont(chartFont());
    m_previous = new QPushButton(QStringLiteral("Previous"));
    m_next = new QPushButton(QStringLiteral("Next"));
    connect(m_previous, &QAbstractButton::clicked, this, [this] { showPage(m_pageStart - kBarsPerPage); });
    connect(m_next, &QAbstractButton::clicked, this, [this] { showPage(m_pageStart + kBarsPerPage); });
    layout->addStretch(1);
    layout->addWidget(m_pageLabel);
    layout->addWidget(m_previous);
    layout->addWidget(m_next);
    return row;
}

// Puts the page's bars and axes in the chart, in place of the previous page's.
void BarChart::showBars() {
    // Removing a series or an axis hands it back to the caller, so both are deleted here. The old
    // bar sets, and their hover connections, go with the series.
    if (m_series) {
        m_chart->removeSeries(m_series);
        delete m_series;
    }
    for (QAbstractAxis* axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }
    const int count = pageSize();
    // The page works on a copy of the setup that holds only its slice of categories and values, so
    // the helpers build one page's chart.
    BarChartSetup page = m_setup;
    page.categories = m_setup.categories.mid(m_pageStart, count);
    for (BarPart& part : page.parts)
        part.values = part.values.mid(m_pageStart, count);

    m_series = barSeries(page);
    m_chart->addSeries(m_series);
    m_categories = categoryAxis(page);
    m_values = valueAxis(page);
    m_chart->addAxis(m_categories, Qt::AlignBottom);
    m_chart->addAxis(m_values, Qt::AlignLeft);
    m_series->attachAxis(m_categories);
    m_series->attachAxis(m_values);
    if (m_setup.fixedWidth <= 0)
        m_view->setMinimumWidth(kAxisRoom + std::max(1, count) * m_setup.minSlotWidth);

    const QList<QBarSet*> sets = m_series->barSets();
    for (int part = 0; part < sets.size(); ++part) {
        connect(sets[part], &QBarSet::hovered, this, [this, part](bool status, int index) {
            // Bar sets count from the page's first category, so the page start is added to reach
            // the setup's index. An empty tooltip text hides the tooltip.
            const QString text = status ? tooltipText(part, m_pageStart + index) : QString();
            if (text.isEmpty())
                m_tooltip->hide();
            else
                m_tooltip->showAt(QCursor::pos(), text);
        });
    }
    if (m_pageLabel) {
        m_pageLabel->setText(QStringLiteral("%1–%2 of %3")
                                 .arg(groupedNumber(m_pageStart + 1, 0),
                                      groupedNumber(m_pageStart + count, 0),
                                      groupedNumber(static_cast<double>(m_setup.categories.size()), 0)));
        m_previous->setEnabled(m_pageStart > 0);
        m_next->setEnabled(m_pageStart + count < m_setup.categories.size());
    }
    m_scroll->horizontalScrollBar()->setValue(0);
    // Called directly, because a new page may leave the plot area unchanged, in which case
    // plotAreaChanged would not fire.
    keepBarWidth(m_chart->plotArea());
}

QString BarChart::tooltipText(int part, int category) const {
    return m_setup.tooltip ? m_setup.tooltip(part, category) : QString();
}

QWidget* BarChart::view() const {
    return m_view;
}

QStringList BarChart::categoryLabels() const {
    return m_categories->categories();
}

QStringList BarChart::axisLabels() const {
    return m_values->categoriesLabels();
}

double BarChart::axisMax() const {
    return m_values->max();
}

QStringList BarChart::partLabels() const {
    QStringList labels;
    for (const QBarSet* set : m_series->barSets())
        labels.append(set->label());
    return labels;
}

QList<double> BarChart::partValues(int part) const {
    // Holds values of the current page only, with negatives already raised to 0.
    const QBarSet* set = m_series->barSets().at(part);
    QList<double> values;
    for (int i = 0; i < set->count(); ++i)
        values.append(set->at(i));
    return values;
}

// The series sizes its bars as a share of each category's width; that share is worked out again whenever
// the plot area changes so that a bar stays as wide in pixels as asked.
void BarChart::keepBarWidth(const QRectF& plotArea) {
    const int barCount = std::max(1, pageSize());
    const double slotWidth = plotArea.width() / static_cast<double>(barCount);
    // Before the first layout the plot area can be empty, and nothing is changed then.
    if (slotWidth <= 0)
        return;
    const int bars =
        m_setup.layout == BarChartSetup::Layout::Stacked ? 1 : static_cast<int>(m_setup.parts.size());
    const double groupWidth = bars * (m_setup.barWidth + m_setup.barGap);
    // With a plot 600 wide and 10 bars, each slot is 60. Three grouped parts of width 12 and gap 2
    // need 42, a share of 0.7. A group wider than its slot is capped at the whole slot.
    m_series->setBarWidth(std::min(1.0, groupWidth / slotWidth));
}

} // namespace vexlow
