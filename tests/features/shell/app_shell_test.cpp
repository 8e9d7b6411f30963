/*
 * Drives AppShell as a top-level window over the fixture's database and state, checking how
 * navigation requests, sidebar clicks and keys, and company changes decide which screen is shown.
 * Screens are recognised by object names of the form screen_<index>_<company id>, so each check
 * ties the screen to both the sidebar index and the active company. showShell replaces any earlier
 * shell and every helper reads from the current one, so it must run before them.
 */
#include "features/shell/app_shell.h"
#include "features/shell/title_bar.h"
#include "shared/controls/status_bar.h"
#include "shared/controls/vx_dropdown.h"
#include "shell_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace vexlow::test {
namespace {

class AppShellTest : public ShellFixture {
protected:
    // Builds a fresh shell on the fixture's context at the given sidebar index and keeps it in the
    // member, destroying any earlier one.
    AppShell& showShell(int initialIndex = 0) {
        shell = std::make_unique<AppShell>(context(), initialIndex);
        shell->resize(960, 620);
        shell->show();
        return *shell;
    }
    QString screenName() const { return shell->currentScreen()->objectName(); }
    QWidget* screen() const { return shell->currentScreen(); }
    // Finds a button by object name anywhere inside the shell and left-clicks it.
    void click(const char* name) {
        QTest::mouseClick(shell->findChild<QAbstractButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }

    std::unique_ptr<AppShell> shell;
};

TEST_F(AppShellTest, NavigationRequestsOutsideTheEntriesOrForTheShownIndexDoNothing) {
    const qint64 id = addCompany(QStringLiteral("Acme"));
    showShell(5);
    QWidget* shown = screen();
    // The shell opened at 5; requests for 5, 9, -1 and 6 are all expected to leave the same screen
    // in place.
    for (int index : {5, 9, -1, 6}) {
        state.requestNavigateToTab(index);
        EXPECT_EQ(screen(), shown) << index;
    }
    state.requestNavigateToTab(2);
    EXPECT_EQ(screenName(), QStringLiteral("screen_2_%1").arg(id));
    // Moving the selection away from 2 is what makes the repeated request below meaningful.
    click("sidebar-dashboard");
    state.requestNavigateToTab(2); // the same request again still takes effect
    EXPECT_EQ(shell->selectedIndex(), 2);
}

TEST_F(AppShellTest, ChoosingAnotherCompanyRecreatesTheScreenAtTheSameIndex) {
    const qint64 first = addCompany(QStringLiteral("Alpha"));
    const qint64 second = addCompany(QStringLiteral("Beta"));
    showShell();
    click("sidebar-employees");
    EXPECT_EQ(screenName(), QStringLiteral("screen_1_%1").arg(second));
    auto* selector = shell->findChild<VxDropdown*>(QStringLiteral("company-selector"));
    ASSERT_EQ(selector->count(), 2);
    // Setting the index alone does not count as a choice, so activated is emitted by hand, as a
    // user's pick would be.
    selector->setCurrentIndex(0);
    emit selector->activated(0);
    EXPECT_EQ(state.activeCompany()->id, first);
    // The sidebar index stays on Employees while the screen is rebuilt for Alpha, the company at
    // selector position 0.
    EXPECT_EQ(shell->selectedIndex(), 1);
    EXPECT_EQ(screenName(), QStringLiteral("screen_1_%1").arg(first));
}

TEST_F(AppShellTest, SidebarIsUsableFromTheKeyboard) {
    const qint64 id = addCompany(QStringLiteral("Acme"));
    showShell();
    // Keyboard focus moves only within the active window, so the shell is made active before
    // focusing the sidebar.
    QApplication::setActiveWindow(shell.get());
    auto* dashboard = shell->findChild<QAbstractButton*>(QStringLiteral("sidebar-dashboard"));
    dashboard->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // Companies
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // Employees
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("sidebar-employees"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(screenName(), QStringLiteral("screen_1_%1").arg(id));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("sidebar-companies"));
}

TEST_F(AppShellTest, TradingNameIsShownInTitleSelectorAndStatusBar) {
    addCompany(QStringLiteral("Acme Holdings Ltd"), QStringLiteral("Acme Roofing"));
    showShell();
    // The title bar prefixes the company with a spaced dash, and all three places use the trading
    // name, not the registered name.
    EXPECT_EQ(shell->findChild<TitleBar*>()->companyText(), QStringLiteral(" — Acme Roofing"));
    EXPECT_EQ(shell->findChild<VxDropdown*>(QStringLiteral("company-selector"))->currentText(),
              QStringLiteral("Acme Roofing"));
    EXPECT_EQ(shell->findChild<StatusBar*>()->rightText(), QStringLiteral("Acme Roofing"));
}

TEST_F(AppShellTest, DeactivatingTheActiveCompanyMakesTheFirstActiveAndTheScreenFollows) {
    const qint64 alpha = addCompany(QStringLiteral("Alpha"));
    const qint64 beta = addCompany(QStringLiteral("Beta"));
    showShell();
    // Beta was added last, so it is the active company when the shell opens.
    EXPECT_EQ(screenName(), QStringLiteral("screen_0_%1").arg(beta));
    // Deactivation goes through the database and a state reload, not through the shell, so the
    // screen must follow the state change.
    deactivate(beta);
    EXPECT_EQ(screenName(), QStringLiteral("screen_0_%1").arg(alpha));
    EXPECT_EQ(shell->findChild<TitleBar*>()->companyText(), QStringLiteral(" — Alpha"));
}

} // namespace
} // namespace vexlow::test
