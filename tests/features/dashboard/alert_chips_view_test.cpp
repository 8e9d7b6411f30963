/*
 * Tests AlertChipsView on its own: each test builds the view from a list of alerts plus callbacks,
 * sizes it to the height it asks for at a given width, and drives it with simulated keys and
 * clicks. The first two tests trace which callback each chip reaches and with what value. The last
 * lays out hundreds of chips and checks the geometry reported by chipRect.
 */
#include "features/dashboard/alert_chips_view.h"

#include <QTest>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

// A warning chip with the given text and navigation target; the trailing field, which the second
// test fills with an employee id, is left empty.
Alert alert(const QString& text, std::optional<int> target) {
    return {Alert::Kind::Warning, text, Alert::Icon::Warning, target, {}};
}

// The keys trace as follows: Return on chip 0 gives 2; Right skips chip 1, which has no target,
// and lands on chip 2; Space gives 1; Left returns to chip 0; Enter gives 2. The click on chip 1
// reaches nothing, and the click on chip 2 gives 1, so the list is {2, 1, 2, 1}.
TEST(AlertChipsViewTest, KeysAndClicksReachOnlyChipsWithATarget) {
    QList<int> reached;
    AlertChipsView view({alert(QStringLiteral("Insurance expiring: A"), 2),
                         alert(QStringLiteral("Quiet"), {}),
                         alert(QStringLiteral("Birthday this month: C"), 1)},
                        [&](int index) { reached.append(index); });
    // Giving the view exactly the height it asks for at this width lays every chip out before
    // chipRect is read.
    view.resize(600, view.heightForWidth(600));
    view.show();
    view.setFocus();

    QTest::keyClick(&view, Qt::Key_Return); // the first chip with a target
    QTest::keyClick(&view, Qt::Key_Right);  // past the chip without one
    QTest::keyClick(&view, Qt::Key_Space);
    QTest::keyClick(&view, Qt::Key_Left);
    QTest::keyClick(&view, Qt::Key_Enter);
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.chipRect(1).center());
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.chipRect(2).center());

    EXPECT_EQ(reached, (QList<int>{2, 1, 2, 1}));
}

// The second chip has no navigation target but carries employee id 42, yet Right still moves focus
// onto it. Return and a click each open the employee, so opened holds 42 twice while navigation
// receives only chip 0's target.
TEST(AlertChipsViewTest, AChipForAnEmployeeOpensThatEmployee) {
    QList<int> navigated;
    QList<qint64> opened;
    AlertChipsView view(
        {alert(QStringLiteral("Insurance expiring: A"), 2),
         {Alert::Kind::Error, QStringLiteral("Below minimum wage: B"), Alert::Icon::Warning, {}, 42}},
        [&](int index) { navigated.append(index); }, [&](qint64 id) { opened.append(id); });
    view.resize(600, view.heightForWidth(600));
    view.show();
    view.setFocus();

    QTest::keyClick(&view, Qt::Key_Return); // the first chip
    QTest::keyClick(&view, Qt::Key_Right);  // on to the employee's
    QTest::keyClick(&view, Qt::Key_Return);
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.chipRect(1).center());

    EXPECT_EQ(opened, (QList<qint64>{42, 42}));
    EXPECT_EQ(navigated, (QList<int>{2}));
}

TEST(AlertChipsViewTest, HundredsOfChipsWrapInsideTheWidthWithoutOverlapping) {
    QList<Alert> alerts;
    for (int i = 0; i < 300; ++i)
        alerts.append(
            alert(QStringLiteral("Birthday this month: Person %1 (%2/7)").arg(i).arg(i % 28 + 1), 1));
    // A 400-character label is far wider than 500 pixels, so the right-edge check below only
    // passes if this chip is kept inside the width.
    alerts.append(alert(QString(400, QLatin1Char('W')), 1));
    AlertChipsView view(alerts, [](int) {});
    const int width = 500;
    view.resize(width, view.heightForWidth(width));

    // Starts as a null rectangle, which intersects nothing, so the first chip passes the overlap
    // check.
    QRect previous;
    for (int chip = 0; chip < view.chipCount(); ++chip) {
        const QRect rect = view.chipRect(chip);
        EXPECT_GE(rect.left(), 0);
        EXPECT_LE(rect.right(), width - 1) << chip;
        EXPECT_FALSE(rect.intersects(previous)) << chip;
        previous = rect;
    }
    // The last chip starts below the first, which shows the chips wrapped onto more than one row.
    EXPECT_GT(view.chipRect(view.chipCount() - 1).top(), view.chipRect(0).top());
    // The height the view reports ends exactly at the bottom edge of the last chip, with no spare
    // space below it.
    EXPECT_EQ(view.heightForWidth(width), view.chipRect(view.chipCount() - 1).bottom() + 1);
}

} // namespace
} // namespace vexlow
