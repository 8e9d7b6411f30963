#include "features/shell/navigation_entries.h"

namespace vexlow {

const QList<NavItem>& navigationEntries() {
    static const QList<NavItem> entries{
        {QStringLiteral("dashboard"), QStringLiteral("Dashboard"), 0},
        {QStringLiteral("people"), QStringLiteral("Employees"), 1},
        {QStringLiteral("engineering"), QStringLiteral("Subcontractors"), 2},
        {QStringLiteral("folder"), QStringLiteral("Projects"), 3},
        {QStringLiteral("calculator"), QStringLiteral("Quick Calculator"), 4},
        {QStringLiteral("document"), QStringLiteral("Reports"), 5},
    };
    return entries;
}

} // namespace vexlow
