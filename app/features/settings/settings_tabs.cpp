#include "features/settings/settings_tabs.h"

#include "features/settings/companies_tab.h"
#include "features/settings/company_defaults_tab.h"
#include "features/settings/statutory_rates_tab.h"
#include "features/shell/screen_placeholder.h"
#include "shared/app_context.h"

namespace vexlow {

const QList<SettingsTabEntry>& settingsTabEntries() {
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
    return 0;
}

QWidget* createSettingsTabPage(SettingsTab tab, const AppContext& context) {
    switch (tab) {
    case SettingsTab::CompanyDefaults:
        return new CompanyDefaultsTab(context.state);
    case SettingsTab::StatutoryRates:
        return new StatutoryRatesTab(context.state);
    case SettingsTab::Companies:
        return new CompaniesTab(context);
    case SettingsTab::AppSettings:
    case SettingsTab::ReportSettings:
    case SettingsTab::DataManagement:
    case SettingsTab::About:
        break;
    }
    return new ScreenPlaceholder(settingsTabEntries().at(settingsTabPosition(tab)).label);
}

} // namespace vexlow
