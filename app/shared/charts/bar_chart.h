#pragma once

#include "shared/charts/chart_style.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>

class QAbstractBarSeries;
class QAbstractButton;
class QLabel;
class QBarCategoryAxis;
class QCategoryAxis;
class QChart;
class QChartView;
class QScrollArea;

namespace vexlow {

class ChartTooltip;

// One coloured part of every bar: a stack layer, or one bar of each group.
struct BarPart {
    QString label;
    QColor colour;
    QList<double> values; // one per category; a value of 0 or less is not drawn
};

// What a bar chart shows and how large its bars are, in pixels.
struct BarChartSetup {
    enum class Layout { Stacked, Grouped };
    Layout layout = Layout::Stacked;
    QStringList categories;     // the label under each bar or group, as plain text ("\n" breaks a line)
    bool boldFirstLine = false; // the first line of each category label in bold
    QList<BarPart> parts;
    double scaleMax = 1;
    // Where the value axis starts; above 0 it cuts off the foot of every bar, so that changes small beside
    // the totals (a waterfall's) can be seen.
    double scaleMin = 0;
    int barWidth = 22;
    int barGap = 0; // between the bars of a group
    int height = 320;
    // The least room a bar or group keeps: more bars than fit make the chart scroll sideways.
    int minSlotWidth = 52;
    // A width the chart keeps whatever room it is given (0: it fills the panel).
    int fixedWidth = 0;
    std::function<QString(double)> axisLabel = fmtAxis;
    bool wholeNumbers = false; // value axis steps and grid lines only at whole numbers
    // The pop-up for a bar part and category; none when empty or not given.
    std::function<QString(int part, int category)> tooltip;
    // What assistive technology reads for the whole chart ("Workforce true cost, 10 employees, highest
    // Emily Drummond £67,120"); a count of the bars and the highest when not given.
    QString summary;
    // Each category in full, where the label under its bar is shortened; the label when not given.
    QStringList fullCategories;
    // A value as assistive technology reads it in the chart's table of bars; the axis label when not given.
    std::function<QString(double)> valueText;
};

// The step between value axis marks over `span`: about five steps of 1, 2 or 5 times a power of ten (whole
// steps of at least 1 when asked).
double axisStep(double span, bool wholeNumbers);
// The value axis marks from 0 to `max`, axisStep apart.
QList<double> axisTicks(double max, bool wholeNumbers);
// The marks from `min` (a multiple of the step) to `max`.
QList<double> axisTicks(double min, double max, bool wholeNumbers);

// A bar chart of fixed-width bars on the charts' common look: a value axis on the left, the category labels
// below (cut with an ellipsis when too wide), grid lines, no frame. Bars keep their width in pixels when
// the panel widens, and the chart scrolls sideways rather than squeezing bars that do not fit. A chart of
// more than kBarsPerPage bars draws them a page at a time, with buttons to page through: the charting
// library lays out every bar it holds, which for thousands of bars takes seconds.
class BarChart final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBarsPerPage = 200;

    explicit BarChart(BarChartSetup setup, QWidget* parent = nullptr);

    QChart* chart() const { return m_chart; }
    // The drawing itself, inside the sideways scroll area.
    QWidget* view() const;
    QScrollArea* scrollArea() const { return m_scroll; }
    const BarChartSetup& setup() const { return m_setup; }
    // The text the pop-up shows for a part of a category (what pointing at it shows).
    QString tooltipText(int part, int category) const;
    // What the chart draws, as its axes and bars hold it (the labels as rich text).
    QStringList categoryLabels() const;
    QStringList axisLabels() const;
    double axisMax() const;
    QStringList partLabels() const;
    QList<double> partValues(int part) const;
    // The first category of the page on show, and how many the page holds.
    int pageStart() const { return m_pageStart; }
    int pageSize() const;
    void showPage(int firstCategory);

private:
    QWidget* pager();
    void showBars();
    void keepBarWidth(const QRectF& plotArea);

    BarChartSetup m_setup;
    QChart* m_chart;
    QChartView* m_view;
    QScrollArea* m_scroll;
    QAbstractBarSeries* m_series = nullptr;
    QBarCategoryAxis* m_categories = nullptr;
    QCategoryAxis* m_values = nullptr;
    ChartTooltip* m_tooltip;
    int m_pageStart = 0;
    QLabel* m_pageLabel = nullptr;
    QAbstractButton* m_previous = nullptr;
    QAbstractButton* m_next = nullptr;
};

} // namespace vexlow
