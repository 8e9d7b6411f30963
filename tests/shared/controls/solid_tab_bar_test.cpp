/*
 * Checks VxSolidTabBar against a QStackedWidget controller. A tab click moves the stack, and a
 * stack move checks the matching tab and emits currentChanged. Ctrl+Tab and Ctrl+Shift+Tab cycle
 * the pages with wrap-around, only the latest controller is followed, and labels keep literal
 * ampersands with room for bold text. Tabs are found by the object name solid-tab-N.
 */
#include "shared/controls/vx_solid_tab_bar.h"

#include <QFontMetrics>
#include <QKeySequence>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

// The stack and its blank pages have no parent, so the caller owns them.
QStackedWidget* stackOf(int pages) {
    auto* stack = new QStackedWidget;
    for (int page = 0; page < pages; ++page)
        stack->addWidget(new QWidget);
    return stack;
}

// Returns null when the bar has no tab with that index.
QPushButton* tab(const VxSolidTabBar& bar, int index) {
    return bar.findChild<QPushButton*>(QStringLiteral("solid-tab-%1").arg(index));
}

TEST(VxSolidTabBar, ClickingATabMovesTheControllerAndTheStripFollowsIt) {
    std::unique_ptr<QStackedWidget> stack(stackOf(3));
    VxSolidTabBar bar({QStringLiteral("Overview"), QStringLiteral("Pay"), QStringLiteral("Notes")},
                      stack.get());
    bar.show();
    QSignalSpy changes(&bar, &VxSolidTabBar::currentChanged);

    QTest::mouseClick(tab(bar, 2), Qt::LeftButton);
    EXPECT_EQ(stack->currentIndex(), 2);
    EXPECT_TRUE(tab(bar, 2)->isChecked());

    // Moving the stack directly must still update the strip and count as the second change.
    stack->setCurrentIndex(1); // moved by someone else
    EXPECT_EQ(bar.currentIndex(), 1);
    EXPECT_TRUE(tab(bar, 1)->isChecked());
    EXPECT_FALSE(tab(bar, 2)->isChecked());
    EXPECT_EQ(changes.count(), 2);
}

TEST(VxSolidTabBar, CtrlTabTurnsThePagesRoundTheEndsFromAnywhereOnThePage) {
    QWidget page;
    auto* stack = stackOf(3);
    auto* bar =
        new VxSolidTabBar({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, stack, &page);
    // The stack is reparented under the page, so the bar, the stack and its pages all belong to
    // the shown window.
    stack->setParent(&page);
    page.show();
    page.activateWindow();
    // The test waits for the window to become active before sending any keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    // Starting on page 0, three Ctrl+Tab presses go to 1, then 2, then wrap to 0. Ctrl+Shift+Tab,
    // sent as Backtab, wraps back to 2.
    const struct {
        QKeyCombination keys;
        int expected;
    } cases[] = {{Qt::CTRL | Qt::Key_Tab, 1},
                 {Qt::CTRL | Qt::Key_Tab, 2},
                 {Qt::CTRL | Qt::Key_Tab, 0},
                 {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, 2}};
    for (const auto& c : cases) {
        QTest::keyClick(stack, c.keys.key(), c.keys.keyboardModifiers());
        EXPECT_EQ(stack->currentIndex(), c.expected);
        // The matching tab also takes the keyboard focus.
        EXPECT_TRUE(tab(*bar, c.expected)->hasFocus());
    }
}

TEST(VxSolidTabBar, FollowsOnlyItsCurrentController) {
    std::unique_ptr<QStackedWidget> first(stackOf(2));
    std::unique_ptr<QStackedWidget> second(stackOf(2));
    VxSolidTabBar bar({QStringLiteral("A"), QStringLiteral("B")}, first.get());
    // Switching controllers takes the new stack's index, which is 0 here.
    bar.setController(second.get());
    EXPECT_EQ(bar.currentIndex(), 0);

    first->setCurrentIndex(1);
    EXPECT_EQ(bar.currentIndex(), 0) << "the old controller no longer moves the strip";
    second->setCurrentIndex(1);
    EXPECT_EQ(bar.currentIndex(), 1);

    // Destroying the second stack leaves the bar with no controller. A click must still move the
    // strip on its own.
    second.reset();
    QTest::mouseClick(tab(bar, 0), Qt::LeftButton); // the controller is gone: must not crash
    EXPECT_EQ(bar.currentIndex(), 0);
}

TEST(VxSolidTabBar, LabelsShowAmpersandsAndLeaveRoomForTheBoldSelection) {
    VxSolidTabBar bar({QStringLiteral("Sickness & SSP"), QStringLiteral("Audit Log")});
    bar.show();
    QPushButton* sickness = tab(bar, 0);
    // An empty mnemonic means the ampersand is shown literally instead of marking a shortcut.
    EXPECT_TRUE(QKeySequence::mnemonic(sickness->text()).isEmpty())
        << "the ampersand must not become a shortcut";
    EXPECT_EQ(sickness->accessibleName(), QStringLiteral("Sickness & SSP"));

    // The width is checked against the bold font, so selecting a tab needs no more room than the
    // tab already has.
    QFont bold = sickness->font();
    bold.setBold(true);
    EXPECT_GE(sickness->width(), QFontMetrics(bold).horizontalAdvance(QStringLiteral("Sickness & SSP")));
}

} // namespace
} // namespace vexlow
