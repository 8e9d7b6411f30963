/*
 * Checks the settings screen that hosts every settings tab behind a solid tab bar. It opens on the
 * tab it is given, at that tab's fixed position. Its title names the active company. A caller may
 * supply the factory that builds each tab page. When the active company changes, the pages are
 * built again and unsaved edits are dropped.
 */
#include "features/settings/companies_tab.h"
#include "features/settings/settings_screen.h"
#include "features/settings/statutory_rates_tab.h"
#include "settings_fixture.h"
#include "shared/controls/vx_solid_tab_bar.h"
#include "shared/controls/vx_text_field.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace vexlow::test {
namespace {

class SettingsScreenTest : public SettingsFixture {
protected:
    // Pushes a new screen on the stack above the shell.
    SettingsScreen* open(SettingsTab tab) { return push(new SettingsScreen(context(), tab)); }
};

TEST_F(SettingsScreenTest, OpensOnTheGivenTabWithTheTabsInTheirOrder) {
    addCompany(QStringLiteral("Acme Holdings Ltd"), {}, QStringLiteral("Acme Roofing"));
    // Tab captions in bar order. A tab's position indexes this list.
    const QStringList labels{QStringLiteral("App Settings"),
                             QStringLiteral("Companies"),
                             QStringLiteral("Statutory Rates"),
                             QStringLiteral("Company Defaults"),
                             QStringLiteral("Report Settings"),
                             QStringLiteral("Data Management"),
                             QStringLiteral("About")};
    // Each tab with the bar position it must open on.
    const struct {
        SettingsTab tab;
        int position;
    } cases[] = {{SettingsTab::AppSettings, 0},    {SettingsTab::Companies, 1},
                 {SettingsTab::StatutoryRates, 2}, {SettingsTab::CompanyDefaults, 3},
                 {SettingsTab::ReportSettings, 4}, {SettingsTab::DataManagement, 5},
                 {SettingsTab::About, 6}};
    // Each pass opens its own screen and leaves through the back button, so the stack is back at
    // the shell before the next one.
    for (const auto& [tab, position] : cases) {
        SettingsScreen* screen = open(tab);
        EXPECT_EQ(screen->currentTab(), tab);
        EXPECT_EQ(screen->findChild<VxSolidTabBar*>()->currentIndex(), position);
        // Tab buttons are named by position, for example "solid-tab-2" for Statutory Rates, and
        // carry the caption as their accessible name.
        EXPECT_EQ(
            screen->findChild<QPushButton*>(QStringLiteral("solid-tab-%1").arg(position))->accessibleName(),
            labels[position]);
        // The trading name is shown rather than the registered name.
        EXPECT_EQ(screen->title(), QStringLiteral("Settings — Active company: Acme Roofing"));
        // Searching only this screen avoids a back button of an earlier screen.
        click(QStringLiteral("settings-back"), screen);
        EXPECT_EQ(stack->currentWidget(), shell);
    }
}

TEST_F(SettingsScreenTest, ATabPlugsInThroughTheFactory) {
    SettingsScreen* screen =
        push(new SettingsScreen(context(), SettingsTab::About, [](SettingsTab tab, const AppContext& c) {
            auto* page = tab == SettingsTab::About ? new QLabel(QStringLiteral("about page"))
                                                   : createSettingsTabPage(tab, c);
            // The cast gives both branches, and so the lambda, the return type QWidget*.
            return static_cast<QWidget*>(page);
        }));
    EXPECT_EQ(qobject_cast<QLabel*>(screen->tabPage(SettingsTab::About))->text(),
              QStringLiteral("about page"));
    // No company was added here.
    EXPECT_EQ(screen->title(), QStringLiteral("Settings — Active company: None selected"));
}

TEST_F(SettingsScreenTest, SwitchingTheCompanyRemakesThePagesAndDiscardsEdits) {
    CompanyDefaults alphaRates;
    alphaRates.employerNiRate = 12;
    // Alpha's NI rate differs from Beta's, so the rebuilt page shows whose version it loaded.
    addCompany(QStringLiteral("Alpha Ltd"), alphaRates);
    // Copied now, because adding Beta makes Beta the active company.
    const Company alpha = *state.activeCompany();
    addCompany(QStringLiteral("Beta Ltd"));
    SettingsScreen* screen = open(SettingsTab::StatutoryRates);
    // Kept only to compare addresses after the switch.
    QWidget* before = screen->tabPage(SettingsTab::Companies);
    click(QStringLiteral("rates-edit"), screen);
    // Left unsaved, so the switch must drop it.
    type(QStringLiteral("field-ni-rate"), QStringLiteral("99"), screen);

    state.selectCompany(alpha);
    EXPECT_EQ(screen->title(), QStringLiteral("Settings — Active company: Alpha Ltd"));
    EXPECT_EQ(screen->currentTab(), SettingsTab::StatutoryRates);
    // A different page pointer shows the pages were built again.
    EXPECT_NE(screen->tabPage(SettingsTab::Companies), before);
    auto* rates = qobject_cast<StatutoryRatesTab*>(screen->tabPage(SettingsTab::StatutoryRates));
    ASSERT_NE(rates, nullptr);
    EXPECT_FALSE(rates->isEditing());
    // Alpha's stored rate, not the 99 typed before the switch.
    EXPECT_EQ(rates->findChild<QLabel*>(QStringLiteral("value-ni-rate"))->text(), QStringLiteral("12.0%"));
}

} // namespace
} // namespace vexlow::test
