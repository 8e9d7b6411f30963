/*
 * Tests how BarChart splits many bars into pages. A 450-bar setup is shown kBarsPerPage bars at a
 * time, and Next and Previous buttons, found among the chart's child widgets by their text, move
 * between pages. Each page shows its own slice of categories, values and tooltips, while the axis
 * keeps the scale of the whole data. A setup that fits on one page gets no pager buttons.
 */
#include "shared/charts/bar_chart.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

// 450 bars, each as tall as its position, so that a bar read off the chart says where it came from.
BarChartSetup manyBars() {
    BarChartSetup setup;
    BarPart part{QStringLiteral("Base Pay"), Qt::blue, {}};
    for (int i = 0; i < 450; ++i) {
        setup.categories.append(QStringLiteral("E%1").arg(i));
        part.values.append(i);
    }
    setup.parts = {part};
    setup.scaleMax = 500;
    // The tooltip ignores the part and echoes the category index it is given, so its text shows
    // which whole-data index the page passed on.
    setup.tooltip = [](int, int category) { return QStringLiteral("bar %1").arg(category); };
    return setup;
}

// Returns null when no button carries the text, which the one-page test relies on.
QPushButton* pagerButton(const BarChart& chart, const char* text) {
    for (QPushButton* button : chart.findChildren<QPushButton*>())
        if (button->text() == QLatin1String(text))
            return button;
    return nullptr;
}

TEST(BarChartPages, ThousandsOfBarsAreDrawnAPageAtATimeAgainstTheWholeData) {
    BarChart chart(manyBars());
    QPushButton* previous = pagerButton(chart, "Previous");
    QPushButton* next = pagerButton(chart, "Next");
    ASSERT_TRUE(previous && next);

    // The first page holds exactly kBarsPerPage of the 450 categories, so there is nothing before
    // it to go back to.
    EXPECT_EQ(chart.categoryLabels().size(), BarChart::kBarsPerPage);
    EXPECT_FALSE(previous->isEnabled());
    next->click();
    next->click();
    // Two clicks step the start from 0 to 200 to 400, so the last page holds the remaining 50
    // bars, E400 to E449.
    EXPECT_EQ(chart.pageStart(), 400);
    EXPECT_EQ(chart.categoryLabels(), (QStringList{} << manyBars().categories.mid(400)));
    // partValues is indexed within the page, so index 0 is bar 400, while tooltipText takes the
    // whole-data category 401.
    EXPECT_EQ(chart.partValues(0).first(), 400) << "the page holds its own slice of the values";
    EXPECT_EQ(chart.tooltipText(0, 401), QStringLiteral("bar 401"));
    EXPECT_FALSE(next->isEnabled());
    EXPECT_EQ(chart.axisMax(), 500) << "every page keeps the one scale";
    // This is one minimum slot per bar on the 50-bar last page.
    EXPECT_GE(chart.view()->minimumWidth(), 50 * chart.setup().minSlotWidth);

    // A start beyond the data is moved back to the last page's start rather than showing an empty
    // page.
    chart.showPage(10'000);
    EXPECT_EQ(chart.pageStart(), 400) << "a page past the end shows the last";
    previous->click();
    // Previous from 400 goes back one page, to 200.
    EXPECT_EQ(chart.categoryLabels().first(), QStringLiteral("E200"));
}

TEST(BarChartPages, AChartThatFitsOnePageHasNoPager) {
    BarChartSetup setup = manyBars();
    // Both lists are cut to 12 so that categories and values stay the same length.
    setup.categories = setup.categories.mid(0, 12);
    setup.parts[0].values = setup.parts[0].values.mid(0, 12);
    BarChart chart(setup);
    EXPECT_EQ(pagerButton(chart, "Next"), nullptr);
    EXPECT_EQ(chart.categoryLabels().size(), 12);
}

} // namespace
} // namespace vexlow
