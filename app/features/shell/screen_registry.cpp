/*
 * Returns placeholders for every screen and for settings, ignoring the context. No add-company
 * page is offered: createAddCompanyPage returns null and addCompanyPageAvailable returns false.
 */
#include "features/shell/screen_registry.h"

#include "features/shell/navigation_entries.h"
#include "features/shell/screen_placeholder.h"
#include "shared/app_context.h"

namespace vexlow::screens {

QWidget* create(int index, const AppContext& /*context*/) {
    const QList<NavItem>& entries = navigationEntries();
    // Same bounds rule as createNavigationScreen: any index outside the table takes the first
    // entry's label.
    const NavItem& entry = index >= 0 && index < entries.size() ? entries.at(index) : entries.first();
    return new ScreenPlaceholder(entry.label);
}

QWidget* createSettingsPage(SettingsTab /*tab*/, const AppContext& /*context*/) {
    return new ScreenPlaceholder(QStringLiteral("Settings"));
}

QWidget* createAddCompanyPage(const AppContext& /*context*/) { return nullptr; }

bool addCompanyPageAvailable() { return false; }

} // namespace vexlow::screens
