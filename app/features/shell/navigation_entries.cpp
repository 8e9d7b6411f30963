/*
 * Holds the sidebar's table of screens and turns an index into a screen widget. An out-of-range
 * index falls back to the first entry, and an entry with no factory gets a placeholder showing its
 * label.
 */
#include "features/shell/navigation_entries.h"

#include "features/calculator/calculator_pages.h"
#include "features/dashboard/dashboard_pages.h"
#include "features/employees/employee_pages.h"
#include "features/projects/project_pages.h"
#include "features/reports/reports_pages.h"
#include "features/shell/screen_placeholder.h"
#include "features/subcontractors/subcontractor_pages.h"
#include "shared/theme/app_icons.h"

namespace vexlow {

const QList<NavItem>& navigationEntries() {
    // Built on the first call and shared by every later call; each entry's index field equals its
    // position.
    static const QList<NavItem> entries{
        {icons::dashboard, QStringLiteral("Dashboard"), 0, dashboard_pages::createScreen},
        {icons::people, QStringLiteral("Employees"), 1, employee_pages::createScreen},
        {icons::engineering, QStringLiteral("Subcontractors"), 2, subcontractor_pages::createScreen},
        {icons::projects, QStringLiteral("Projects"), 3, project_pages::createScreen},
        {icons::calculator, QStringLiteral("Quick Calculator"), 4, calculator_pages::createScreen},
        {icons::document, QStringLiteral("Reports"), 5, reports_pages::createScreen},
    };
    return entries;
}

QWidget* createNavigationScreen(int index, const AppContext& context) {
    const QList<NavItem>& entries = navigationEntries();
    // For example, index 9 or -1 gives the Dashboard entry.
    const NavItem& entry = index >= 0 && index < entries.size() ? entries.at(index) : entries.first();
    return entry.createScreen ? entry.createScreen(context) : new ScreenPlaceholder(entry.label);
}

} // namespace vexlow
