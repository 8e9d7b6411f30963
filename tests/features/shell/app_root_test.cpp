#include "features/shell/app_root.h"
#include "features/shell/app_shell.h"
#include "features/shell/first_run_screen.h"
#include "shared/controls/busy_button.h"
#include "shared/controls/notice_bar.h"
#include "shell_fixture.h"

#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace vexlow::test {
namespace {

class AppRootTest : public ShellFixture {
protected:
    // Shows a root and lets its first load run.
    AppRoot* showRoot(std::function<void()> installDemoData = {}) {
        root = std::make_unique<AppRoot>(context(), std::move(installDemoData));
        root->resize(960, 620);
        root->show();
        EXPECT_EQ(root->currentWidget()->objectName(), QStringLiteral("splash"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return root->isInitialised(); }, 2000));
        return root.get();
    }
    template <typename Page> Page* page() const { return qobject_cast<Page*>(root->currentWidget()); }
    QPushButton* button(const char* name) const {
        return root->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    BusyButton* demoButton() const { return root->findChild<BusyButton*>(QStringLiteral("first-run-demo")); }

    std::unique_ptr<AppRoot> root;
};

TEST_F(AppRootTest, FreshInstallShowsSplashThenFirstRunAndSkipOpensTheCalculator) {
    showRoot();
    ASSERT_NE(page<FirstRunScreen>(), nullptr);
    QTest::mouseClick(button("first-run-skip"), Qt::LeftButton);
    ASSERT_NE(page<AppShell>(), nullptr);
    EXPECT_EQ(page<AppShell>()->selectedIndex(), 4);
    EXPECT_EQ(page<AppShell>()->currentScreen()->objectName(), QStringLiteral("screen_4_null"));
}

TEST_F(AppRootTest, DeactivatingTheLastCompanyReturnsToFirstRunUnlessSkipped) {
    const qint64 id = addCompany(QStringLiteral("Acme"));
    showRoot();
    ASSERT_NE(page<AppShell>(), nullptr);
    EXPECT_EQ(page<AppShell>()->selectedIndex(), 0);
    deactivate(id);
    ASSERT_NE(page<FirstRunScreen>(), nullptr);

    QTest::mouseClick(button("first-run-skip"), Qt::LeftButton);
    const qint64 other = addCompany(QStringLiteral("Beta"));
    deactivate(other);
    EXPECT_NE(page<AppShell>(), nullptr); // skipped during this run: the shell stays
}

TEST_F(AppRootTest, DemoDataFailureClearsBusyStateAndSaysWhy) {
    bool busyWhileInstalling = false;
    showRoot([&] {
        busyWhileInstalling = !button("first-run-demo")->isEnabled() &&
                              !button("first-run-skip")->isEnabled() &&
                              button("first-run-demo")->text() == QStringLiteral("Loading demo data...") &&
                              demoButton()->isBusy();
        throw std::runtime_error("disk full");
    });
    QTest::mouseClick(button("first-run-demo"), Qt::LeftButton);
    EXPECT_TRUE(busyWhileInstalling);
    ASSERT_NE(page<FirstRunScreen>(), nullptr);
    EXPECT_FALSE(page<FirstRunScreen>()->isLoading());
    EXPECT_TRUE(button("first-run-demo")->isEnabled());
    EXPECT_FALSE(demoButton()->isBusy());
    EXPECT_EQ(button("first-run-demo")->text(), QStringLiteral("Explore with Demo Data"));
    EXPECT_EQ(NoticeBar::of(root.get())->text(), QStringLiteral("Failed to load demo data: disk full"));
}

TEST_F(AppRootTest, DemoDataInstallOpensTheShellOnTheDashboard) {
    showRoot([&] { addCompany(QStringLiteral("Demo Co")); });
    QTest::mouseClick(button("first-run-demo"), Qt::LeftButton);
    ASSERT_NE(page<AppShell>(), nullptr);
    EXPECT_EQ(page<AppShell>()->selectedIndex(), 0);
}

} // namespace
} // namespace vexlow::test
