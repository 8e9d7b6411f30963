#pragma once

#include "shared/charts/bar_chart.h"
#include "shared/charts/viz_legend_dot.h"

#include <QList>
#include <QString>
#include <functional>

namespace vexlow {

// One bar of a waterfall: a total, or a change between the two totals.
struct WaterfallBar {
    QString label; // under the bar, short
    QString name;  // in the pop-up
    double amount = 0;
};

// What a waterfall draws: the starting total, each change in turn, and the total they come to.
struct Waterfall {
    WaterfallBar start;
    QList<WaterfallBar> steps;
    WaterfallBar end; // its amount is the start with every change added
    // How an amount reads in the pop-ups ("£1,234.56"); a rise gets a "+" before it.
    std::function<QString(double)> amountText;
};

// The bars of a waterfall on the shared bar chart: the two totals in blue, and each change floating from
// the running total before it to the one after, a rise in red and a fall in green. The value axis starts a
// little below the lowest running total (at 0 when the changes are as large as the totals), so that changes
// small beside the totals still show; pointing at a bar tells its label and amount.
BarChartSetup waterfallSetup(const Waterfall& waterfall);
// "Total", "Rise", "Fall" in their colours.
LegendItems waterfallLegend();

} // namespace vexlow
