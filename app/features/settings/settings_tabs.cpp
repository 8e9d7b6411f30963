/*
 * Holds the fixed order of the settings tabs with their labels, maps a tab to its position in that
 * order, and creates each tab's page. The tab strip is labelled in this order and the page stack
 * is filled in it, so a tab's position here is also its page index.
 */
#include "features/settings/settings_tabs.h"

#include "features/settings/about_tab.h"
#include "features/settings/app_settings_tab.h"
#include "features/settings/companies_tab.h"
#include "features/settings/company_defaults_tab.h"
#include "features/settings/data_management_tab.h"
#include "features/settings/report_settings_tab.h"
#include "features/settings/statutory_rates_tab.h"
#include "shared/app_context.h"

namespace vexlow {

const QList<SettingsTabEntry>& settingsTabEntries() {
    // Built on first call and then shared. The order differs from the SettingsTab enum, so
    // positions must come from settingsTabPosition, never from the enum's value.
    static const QList<SettingsTabEntry> entries{
        {SettingsTab::AppSettings, QStringLiteral("App Settings")},
        {SettingsTab::Companies, QStringLiteral("Companies")},
        {SettingsTab::StatutoryRates, QStringLiteral("Statutory Rates")},
        {SettingsTab::CompanyDefaults, QStringLiteral("Company Defaults")},
        {SettingsTab::ReportSettings, QStringLiteral("Report Settings")},
        {SettingsTab::DataManagement, QStringLiteral("Data Management")},
        {SettingsTab::About, QStringLiteral("About")},
    };
    return entries;
}

int settingsTabPosition(SettingsTab tab) {
    const QList<SettingsTabEntry>& entries = settingsTabEntries();
    for (int position = 0; position < entries.size(); ++position)
        if (entries[position].tab == tab)
            return position;
    // A tab missing from the list falls back to the first position instead of failing.
    return 0;
}

QWidget* createSettingsTabPage(SettingsTab tab, const AppContext& context) {
    switch (tab) {
    case SettingsTab::CompanyDefaults:
        return new CompanyDefaultsTab(context);
    case SettingsTab::StatutoryRates:
        return new StatutoryRatesTab(context);
    case SettingsTab::Companies:
        return new CompaniesTab(context);
    case SettingsTab::AppSettings:
        return new AppSettingsTab(context);
    case SettingsTab::ReportSettings:
        // The only page here that is built from the state alone rather than from the whole
        // context.
        return new ReportSettingsTab(context.state);
    case SettingsTab::About:
        return new AboutTab(context);
    case SettingsTab::DataManagement:
        return new DataManagementTab(context);
    }
    return new AppSettingsTab(context); // not reached: every tab is handled above
}

} // namespace vexlow
