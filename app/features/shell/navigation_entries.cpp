#include "features/shell/navigation_entries.h"

#include "shared/theme/app_icons.h"

namespace vexlow {

const QList<NavItem>& navigationEntries() {
    static const QList<NavItem> entries{
        {icons::dashboard, QStringLiteral("Dashboard"), 0},
        {icons::people, QStringLiteral("Employees"), 1},
        {icons::engineering, QStringLiteral("Subcontractors"), 2},
        {icons::projects, QStringLiteral("Projects"), 3},
        {icons::calculator, QStringLiteral("Quick Calculator"), 4},
        {icons::document, QStringLiteral("Reports"), 5},
    };
    return entries;
}

} // namespace vexlow
