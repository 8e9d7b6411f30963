#pragma once

#include <QIcon>
#include <QList>
#include <QString>

class QWidget;

namespace vexlow {

struct AppContext;

// A sidebar entry that selects a screen of the shell. A new area plugs in with one row of the table
// in navigation_entries.cpp and its own `<area>_pages` factory.
struct NavItem {
    QIcon (*icon)(); // one of the icons:: accessors
    QString label;
    int index;
    QWidget* (*createScreen)(const AppContext&); // null while the area is not built: a placeholder shows
};

inline constexpr int kDashboardIndex = 0;
inline constexpr int kEmployeesIndex = 1;
inline constexpr int kQuickCalculatorIndex = 4;
inline constexpr int kIndexedEntryCount = 6;

// The indexed entries in index order.
const QList<NavItem>& navigationEntries();

// The screen of a sidebar index (any index outside the list gives the dashboard's).
QWidget* createNavigationScreen(int index, const AppContext& context);

} // namespace vexlow
