/*
 * Thin factories that construct the settings and add-company screens from the shared context; the
 * caller owns and shows the widget returned.
 */
#include "features/settings/settings_pages.h"

#include "features/settings/add_company_screen.h"
#include "features/settings/settings_screen.h"

namespace vexlow::settings_pages {

QWidget* createSettings(SettingsTab tab, const AppContext& context) {
    return new SettingsScreen(context, tab);
}

QWidget* createAddCompany(const AppContext& context) {
    return new AddCompanyScreen(context);
}

} // namespace vexlow::settings_pages
