// The dashboard's workforce chart on its own: the ten most expensive employees, the hint below two, the
// scale and the labels.
#include "features/dashboard/workforce_cost_chart.h"

#include "shared/charts/bar_chart.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

// Employees already ordered from most to least expensive. Base pay falls by 1000 each time (30000,
// 29000, ...), and the next four cost parts are fixed, the last being 0.
QList<EmpCostEntry> staff(int count) {
    QList<EmpCostEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.append({QStringLiteral("Person Number%1").arg(i), 30000.0 - i * 1000, 3000, 900, 2500, 0});
    return entries;
}

// Both zero and one employee leave the widget with no chart at all, only the hint.
TEST(WorkforceCostChartTest, BelowTwoEmployeesShowsOnlyTheHint) {
    for (int count : {0, 1}) {
        WorkforceCostChart chart(staff(count));
        EXPECT_EQ(chart.chart(), nullptr);
        const auto* hint = chart.findChild<QLabel*>(QStringLiteral("workforce-cost-hint"));
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->text(), QStringLiteral("Add at least 2 employees to see the cost chart."));
    }
}

// Twelve entries keep only the first ten as categories, and names are cut to nine characters:
// "Bartholomew" to "Bartholom", and "Person Number1" to "Person N.". The axis top is the first
// entry's total, 30000.5 + 3000 + 900 + 2500 + 0 = 36400.5, times 1.15, which is 41860.575 and
// rounds up to 41861.
TEST(WorkforceCostChartTest, DrawsTheFirstTenStackedWithoutEmptyParts) {
    QList<EmpCostEntry> entries = staff(12);
    entries[0].name = QStringLiteral("Bartholomew");
    entries[0].basePay = 30000.5;
    WorkforceCostChart widget(entries);
    const BarChart* chart = widget.chart();
    ASSERT_NE(chart, nullptr);
    const QStringList categories = chart->categoryLabels();
    ASSERT_EQ(categories.size(), 10);
    EXPECT_EQ(categories[0], QStringLiteral("Bartholom"));
    EXPECT_EQ(categories[1], QStringLiteral("Person N."));
    EXPECT_DOUBLE_EQ(chart->axisMax(), 41861); // ceil(36,400.50 x 1.15)
    ASSERT_EQ(chart->partLabels().size(), 5);
    EXPECT_EQ(chart->partValues(4)[0], 0) << "overheads of 0 draw nothing";
    // £29000 is the second entry's base pay, 30000 − 1 × 1000, shown without decimals.
    EXPECT_EQ(chart->tooltipText(2, 1), QStringLiteral("Base Pay\n£29000"));
}

} // namespace
} // namespace vexlow::test
