/*
 * Turns a waterfall into a stacked bar chart setup with four layers per bar, where an invisible
 * stand lifts each change to the running total it starts from. It tracks the lowest and highest
 * running totals to set the value axis range, and collects one pop-up text per bar.
 */
#include "shared/charts/waterfall_chart.h"

#include "shared/charts/chart_style.h"

#include <algorithm>
#include <cmath>

namespace vexlow {
namespace {

const QColor kTotal = chart_colours::kBasePay;
const QColor kRise{0xB7, 0x1C, 0x1C};
const QColor kFall{0x2E, 0x7D, 0x32};

// The parts of every bar, from the bottom: an invisible stand the floating bars rest on, the totals, the
// rises and the falls.
enum Part { Stand, Total, Rise, Fall };

// Room below the lowest running total and above the highest, as shares of the distance between them.
constexpr double kRoomBelow = 0.6;
constexpr double kRoomAbove = 0.15;

// Relies on setup.parts being listed in the Part enum's order.
void addBar(QList<BarPart>& parts, double stand, double total, double rise, double fall) {
    parts[Stand].values.append(stand);
    parts[Total].values.append(total);
    parts[Rise].values.append(rise);
    parts[Fall].values.append(fall);
}

} // namespace

BarChartSetup waterfallSetup(const Waterfall& waterfall) {
    BarChartSetup setup;
    setup.parts = {{QString(), Qt::transparent, {}},
                   {QStringLiteral("Total"), kTotal, {}},
                   {QStringLiteral("Rise"), kRise, {}},
                   {QStringLiteral("Fall"), kFall, {}}};
    QStringList tips{waterfall.start.name + QLatin1Char('\n') + waterfall.amountText(waterfall.start.amount)};
    setup.categories.append(waterfall.start.label);
    addBar(setup.parts, 0, waterfall.start.amount, 0, 0);
    double running = waterfall.start.amount;
    double lowest = running;
    double highest = running;
    for (const WaterfallBar& step : waterfall.steps) {
        const double after = running + step.amount;
        setup.categories.append(step.label);
        tips.append(step.name + QLatin1Char('\n') + (step.amount > 0 ? QStringLiteral("+") : QString()) +
                    waterfall.amountText(step.amount));
        // A change rests on a stand at the lower of the totals before and after it. From 100, +20
        // gives stand 100 and rise 20; from 120, −50 gives stand 70 and fall 50. Its zero layers
        // are not drawn.
        addBar(setup.parts, std::min(running, after), 0, std::max(0.0, step.amount),
               std::max(0.0, -step.amount));
        running = after;
        lowest = std::min(lowest, running);
        highest = std::max(highest, running);
    }
    setup.categories.append(waterfall.end.label);
    tips.append(waterfall.end.name + QLatin1Char('\n') + waterfall.amountText(waterfall.end.amount));
    addBar(setup.parts, 0, waterfall.end.amount, 0, 0);

    // For those totals (lowest 70, highest 120, spread 50), the bottom is 70 − 30 = 40 and
    // scaleMax is 120 + 7.5 = 127.5. scaleMin is then the step multiple at or below 40. With no
    // spread, the top is 15% above the highest total and the axis starts at 0.
    const double spread = highest - lowest;
    const double bottom = std::max(0.0, lowest - spread * kRoomBelow);
    setup.scaleMax = highest + (spread > 0 ? spread * kRoomAbove : highest * kRoomAbove);
    const double step = axisStep(setup.scaleMax - bottom, false);
    setup.scaleMin = spread > 0 ? std::floor(bottom / step) * step : 0;
    // The stand gets an empty text, so pointing at it shows nothing; tips holds one entry per
    // category.
    setup.tooltip = [tips](int part, int category) { return part == Stand ? QString() : tips.at(category); };
    return setup;
}

LegendItems waterfallLegend() {
    return {
        {kTotal, QStringLiteral("Total")}, {kRise, QStringLiteral("Rise")}, {kFall, QStringLiteral("Fall")}};
}

} // namespace vexlow
