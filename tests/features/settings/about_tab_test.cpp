/*
 * Tests the settings about tab. The fixture builds a fresh tab on its context and pushes it, and
 * the tests read its labels and buttons by object name. The first test checks the fixed facts the
 * tab shows. The second checks that the update button sends a request to the fake platform and
 * waits for that platform to finish the check. The third checks that the demo-data group removes
 * the seeded companies only after the confirmation modal is answered with delete, and that it then
 * hides itself.
 */
#include "core/build_config.h"
#include "core/demo_data/demo_data_service.h"
#include "features/settings/about_tab.h"
#include "settings_fixture.h"
#include "support/widgets/modal_fixture.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>

namespace vexlow::test {
namespace {

class AboutTabTest : public SettingsFixture {
protected:
    // Returns the tab that push hands back, so a test can inspect it and also delete it.
    AboutTab* showTab() { return push(new AboutTab(context())); }
    // An absent label gives an empty string, so the expectation fails on the value instead of
    // crashing on a null pointer.
    QString shown(const QString& name) {
        auto* label = find<QLabel>(name);
        return label ? label->text() : QString();
    }
    // A group that was never created and a group that is hidden both read as false.
    static bool showsDemoGroup(const AboutTab* tab) {
        auto* group = tab->findChild<QWidget*>(QStringLiteral("about-demo-data"));
        return group && group->isVisible();
    }
    // Queues the answer for the next modal: it clicks the dialog's delete or cancel button by
    // name, as confirm selects. It must be called before the click that opens the dialog.
    void answerRemoval(bool confirm) {
        whenModal([confirm](QWidget* dialog) {
            const QString button =
                confirm ? QStringLiteral("confirm-delete") : QStringLiteral("confirm-cancel");
            QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        });
    }
};

TEST_F(AboutTabTest, ShowsWhoMadeWhichVersionOnWhichPlatform) {
    AboutTab* tab = showTab();
    const QPixmap logo = find<QLabel>(QStringLiteral("about-logo"))->pixmap();
    EXPECT_FALSE(logo.isNull());
    // Together with the next check, this means the logo is scaled so its longer side is exactly 72
    // pixels and its width never exceeds 72.
    EXPECT_LE(logo.width(), 72);
    EXPECT_EQ(std::max(logo.width(), logo.height()), 72);
    EXPECT_EQ(shown(QStringLiteral("about-name")), QStringLiteral("Vexlow"));
    EXPECT_EQ(shown(QStringLiteral("about-maker")), QStringLiteral("by Orvane"));
    EXPECT_EQ(shown(QStringLiteral("value-version")), QStringLiteral("v1.6.0"));
    // The platform text comes from Qt at run time, so the expected value is read the same way.
    EXPECT_EQ(shown(QStringLiteral("value-platform")), QSysInfo::prettyProductName());
    EXPECT_EQ(shown(QStringLiteral("about-update-feed")), QString::fromUtf8(build::kUpdateFeedUrl));
    EXPECT_EQ(shown(QStringLiteral("value-support-email")), QString::fromUtf8(build::kSupportEmail));
    EXPECT_EQ(shown(QStringLiteral("value-data")),
              QStringLiteral("All data stored locally on this device only"));
    // No demo data was installed in this test, so the group must not show.
    EXPECT_FALSE(showsDemoGroup(tab));
}

TEST_F(AboutTabTest, TheUpdateButtonWaitsForTheClient) {
    AboutTab* tab = showTab();
    auto* button = find<QPushButton>(QStringLiteral("about-check-updates"));
    auto* progress = find<QProgressBar>(QStringLiteral("about-update-progress"));
    EXPECT_FALSE(progress->isVisible());

    QTest::mouseClick(button, Qt::LeftButton);
    // The click records exactly one "update" request and disables the button with the progress bar
    // shown, until the platform finishes the check.
    EXPECT_EQ(platform.requests, QStringList{QStringLiteral("update")});
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(progress->isVisible());

    // A failed check restores the button, hides the progress bar and posts no notice.
    platform.finishUpdateCheck(PlatformResult::failure(QStringLiteral("Connection refused")));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(noticeText(), QString());

    // A check that ends after the tab has gone finds nothing to update.
    QTest::mouseClick(button, Qt::LeftButton);
    delete tab;
    // The late completion must not reach the deleted tab's widgets, and the test expects nothing
    // beyond not crashing.
    platform.finishUpdateCheck();
}

TEST_F(AboutTabTest, DemoDataCanBeRemovedAfterConfirmation) {
    // The demo rows are written straight to the database, so the state's company list is reloaded
    // before the tab reads it.
    DemoDataService::install(context().database());
    state.loadCompanies();
    AboutTab* tab = showTab();
    ASSERT_TRUE(showsDemoGroup(tab));

    // Cancelling leaves all 10 demo companies and the remove button in place.
    answerRemoval(false);
    click(QStringLiteral("about-remove-demo"));
    EXPECT_EQ(count(QStringLiteral("companies")), 10);
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("about-remove-demo"))->isVisible());

    answerRemoval(true);
    click(QStringLiteral("about-remove-demo"));
    // Removal does not finish within the click: the progress bar shows at once, and the group
    // disappears within up to 5 seconds of event processing.
    EXPECT_TRUE(find<QProgressBar>(QStringLiteral("about-remove-progress"))->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([tab] { return !showsDemoGroup(tab); }, 5000));
    EXPECT_EQ(count(QStringLiteral("companies")), 0);
    // Removal also empties the state's company list, not only the table.
    EXPECT_TRUE(state.companies().isEmpty());
    EXPECT_EQ(noticeText(), QStringLiteral("Demo data removed"));

    // A newly built tab also hides the group, so the removal holds beyond the old tab's widgets.
    EXPECT_FALSE(showsDemoGroup(showTab()));
}

} // namespace
} // namespace vexlow::test
