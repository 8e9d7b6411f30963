/*
 * Tests the employee detail screen as a whole widget. It covers the title and tab bar, keeping the
 * selected tab and the keyboard focus across reloads, the edit signal, and the not-found state.
 * Each test opens the screen through the fixture and works through object names such as
 * solid-tab-N, detail-tabs and detail-title.
 */
#include "employee_detail_fixture.h"

#include "shared/controls/vx_solid_tab_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>

namespace vexlow::test {
namespace {

using employee_detail_support::midnight;

class EmployeeDetailScreenTest : public EmployeeDetailFixture {};

TEST_F(EmployeeDetailScreenTest, ShowsTheDisplayNameAndTheEightTabsInOrder) {
    // A preferred name replaces the first name in the title, which gives "Addie Stone".
    db().execute(QStringLiteral("UPDATE employees SET preferred_name = 'Addie' WHERE id = ?"),
                 {m_employeeId});
    openScreen();
    EXPECT_EQ(find<QLabel>("detail-title")->text(), QStringLiteral("Addie Stone"));
    const QStringList expected{QStringLiteral("Personal"),       QStringLiteral("Employment"),
                               QStringLiteral("Cost Summary"),   QStringLiteral("Projects"),
                               QStringLiteral("Notes"),          QStringLiteral("Documents"),
                               QStringLiteral("Sickness & SSP"), QStringLiteral("Audit Log")};
    // Each tab button is found by its index and its accessible name is checked, which fixes both
    // the order and the labels.
    for (int index = 0; index < expected.size(); ++index)
        EXPECT_EQ(find<QAbstractButton>(QStringLiteral("solid-tab-%1").arg(index).toLatin1().constData())
                      ->accessibleName(),
                  expected[index]);
    EXPECT_EQ(m_screen->selectedTab(), EmployeeDetailScreen::Personal);
}

TEST_F(EmployeeDetailScreenTest, TheSelectedTabSurvivesReloadsFromOutsideAndFromTheScreenItself) {
    store(salaryVersion(QDate(2022, 4, 6)));
    openScreen();
    openTab(EmployeeDetailScreen::Documents);
    // A reload from outside must leave the Documents page showing, with its upload button present.
    m_screen->reload();
    EXPECT_EQ(m_screen->selectedTab(), EmployeeDetailScreen::Documents);
    EXPECT_EQ(find<QStackedWidget>("detail-tabs")->currentIndex(), EmployeeDetailScreen::Documents);
    EXPECT_NE(find<QWidget>("upload-document"), nullptr);

    openTab(EmployeeDetailScreen::CostSummary);
    auto* period = find<QComboBox>("cost-period");
    period->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the signal is sent by hand to start the reload
    // as a user's choice would.
    emit period->activated(0); // "Weekly": the screen reloads
    EXPECT_EQ(m_screen->costPeriod(), QStringLiteral("weekly"));
    // Both the tab bar and the page stack must still point at Cost Summary after the screen's own
    // reload.
    EXPECT_EQ(find<VxSolidTabBar>("detail-tab-bar")->currentIndex(), EmployeeDetailScreen::CostSummary);
    EXPECT_EQ(find<QStackedWidget>("detail-tabs")->currentIndex(), EmployeeDetailScreen::CostSummary);
}

TEST_F(EmployeeDetailScreenTest, AKeyboardUserKeepsTheirPlaceWhenTheTabTheyWereOnIsRedrawn) {
    openScreen();
    // The window is made active so that setFocus and focusWidget take effect.
    QApplication::setActiveWindow(m_screen.get());
    openTab(EmployeeDetailScreen::Documents);
    find<QWidget>("upload-document")->setFocus();
    m_screen->reload(); // as after a dialog opened from the tab has saved
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Focus lands on the Documents tab's own button, solid-tab-5, when the tab it was on is
    // redrawn.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("solid-tab-5"));
}

TEST_F(EmployeeDetailScreenTest, EditAsksTheOpenerForTheWizardWithTheEmployeeId) {
    openScreen();
    QSignalSpy edits(m_screen.get(), &EmployeeDetailScreen::editRequested);
    click("detail-edit");
    ASSERT_EQ(edits.size(), 1);
    // The signal's first argument is the employee id.
    EXPECT_EQ(edits.first().first().toLongLong(), m_employeeId);
}

TEST_F(EmployeeDetailScreenTest, AnUnknownEmployeeShowsNotFoundWithoutEdit) {
    // The fixture inserts only one employee, so no row has this id.
    m_employeeId += 100;
    openScreen();
    EXPECT_EQ(find<QLabel>("detail-title")->text(), QStringLiteral("Employee"));
    // There is no Edit button for an employee who is not found.
    EXPECT_FALSE(find<QWidget>("detail-edit")->isVisible());
    EXPECT_EQ(visibleEmptyMessage(), QStringLiteral("Employee not found"));
}

} // namespace
} // namespace vexlow::test
