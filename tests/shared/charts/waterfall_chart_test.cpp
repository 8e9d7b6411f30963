/*
 * Tests waterfallSetup, which turns a Waterfall into a four-part stacked BarChartSetup. A
 * Waterfall holds a starting total, a list of signed changes, a closing total and an amount
 * formatter. The four parts are a transparent stand that lifts each change to its running total,
 * then the totals, the rises and the falls. The tests check the values of each part, the scale
 * chosen for the axis and the tooltip texts. They also check that a BarChart built from the setup
 * shows that axis range.
 */
#include "shared/charts/waterfall_chart.h"

#include <gtest/gtest.h>

namespace vexlow {
namespace {

// Gives a plain number behind a £ sign, with no thousands separators, which is the form the
// expected tooltips use.
QString pounds(double amount) {
    return QStringLiteral("£") + QString::number(amount);
}

// 1,000 rising by 200, falling by 50, then not changing: 1,150.
Waterfall risingThenFalling() {
    // Each entry is a short label, which becomes the category, then a long name, which the
    // tooltips show, then an amount. The start comes first, then the changes, then the end and the
    // formatter.
    return {{QStringLiteral("Today"), QStringLiteral("Today"), 1000},
            {{QStringLiteral("A"), QStringLiteral("Cause A"), 200},
             {QStringLiteral("B"), QStringLiteral("Cause B"), -50},
             {QStringLiteral("C"), QStringLiteral("Cause C"), 0}},
            {QStringLiteral("Then"), QStringLiteral("On the day"), 1150},
            pounds};
}

// The changes float from the running total before them; the axis starts below the lowest running total
// (1,000) by 0.6 of the spread (200), at a whole step of the marks: 880 down to 800.
TEST(WaterfallChartTest, ChangesFloatBetweenTheRunningTotals) {
    const BarChartSetup setup = waterfallSetup(risingThenFalling());
    EXPECT_EQ(setup.categories,
              (QStringList{QStringLiteral("Today"), QStringLiteral("A"), QStringLiteral("B"),
                           QStringLiteral("C"), QStringLiteral("Then")}));
    ASSERT_EQ(setup.parts.size(), 4);
    EXPECT_EQ(setup.parts[0].colour, QColor(Qt::transparent));
    // The stand is the lower end of each change. For A it is the total before it, 1,000. For B it
    // is the total after it, 1,200 − 50 = 1,150. The totals' own bars stand on nothing.
    EXPECT_EQ(setup.parts[0].values, (QList<double>{0, 1000, 1150, 1150, 0}));
    EXPECT_EQ(setup.parts[1].values, (QList<double>{1000, 0, 0, 0, 1150}));
    // A fall is drawn as a positive height in its own part, so B's −50 shows as 50 in part 3.
    EXPECT_EQ(setup.parts[2].values, (QList<double>{0, 200, 0, 0, 0}));
    EXPECT_EQ(setup.parts[3].values, (QList<double>{0, 0, 50, 0, 0}));
    // The top is 1,230, 30 above the highest running total of 1,200.
    EXPECT_DOUBLE_EQ(setup.scaleMax, 1230);
    EXPECT_DOUBLE_EQ(setup.scaleMin, 800);

    // Tooltips are called with the part and the category. A change reads its long name, then the
    // formatter's amount, with "+" added for a rise. A fall gets no added sign, so it shows
    // pounds(−50) as written.
    EXPECT_EQ(setup.tooltip(2, 1), QStringLiteral("Cause A\n+£200"));
    EXPECT_EQ(setup.tooltip(3, 2), QStringLiteral("Cause B\n£-50"));
    EXPECT_EQ(setup.tooltip(1, 4), QStringLiteral("On the day\n£1150"));
    // The transparent stand is part 0, and it has no tooltip of its own.
    EXPECT_EQ(setup.tooltip(0, 2), QString()) << "the stand under a bar tells nothing";

    // The chart's lowest axis label is the setup's scaleMin run through the formatter.
    const BarChart chart(setup);
    EXPECT_EQ(chart.axisLabels().first(), QStringLiteral("£800"));
    EXPECT_EQ(chart.axisMax(), 1230);
}

TEST(WaterfallChartTest, TheAxisStartsAtNothingWhenTheChangesAreAsLargeAsTheTotals) {
    // The totals here are 100 and 40, with a change of 60 between them.
    const Waterfall halved{{QStringLiteral("Today"), QStringLiteral("Today"), 100},
                           {{QStringLiteral("A"), QStringLiteral("Cause A"), -60}},
                           {QStringLiteral("Then"), QStringLiteral("Then"), 40},
                           pounds};
    EXPECT_EQ(waterfallSetup(halved).scaleMin, 0);
    const Waterfall unchanged{{QStringLiteral("Today"), QStringLiteral("Today"), 100},
                              {{QStringLiteral("A"), QStringLiteral("Cause A"), 0}},
                              {QStringLiteral("Then"), QStringLiteral("Then"), 100},
                              pounds};
    const BarChartSetup flat = waterfallSetup(unchanged);
    EXPECT_EQ(flat.scaleMin, 0);
    // With no change at all the axis still starts at 0, and its top is 15 above the only total of
    // 100.
    EXPECT_DOUBLE_EQ(flat.scaleMax, 115);
}

} // namespace
} // namespace vexlow
