#pragma once

#include "shared/charts/bar_chart.h"
#include "shared/charts/viz_legend_dot.h"

#include <QList>

namespace vexlow {

// The cost components of one stacked bar, in pounds.
struct CostStack {
    double pay = 0;
    double employerNi = 0;
    double pension = 0;
    double holiday = 0;
    double overheads = 0;
    double ssp = 0;
};

// The layers of stacked cost bars from the bottom: base pay, employer NI, pension, holiday, overheads, and
// SSP paid on top when asked, each in its component colour.
QList<BarPart> costBarParts(const QList<CostStack>& bars, bool withSsp);

// The legend of such bars: "Base Pay", "SSP paid" (when asked), "Employer NI", "Pension", "Holiday",
// "Overheads".
LegendItems costLegend(bool withSsp);

} // namespace vexlow
