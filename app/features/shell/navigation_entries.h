#pragma once

#include <QIcon>
#include <QList>
#include <QString>

namespace vexlow {

// A sidebar entry that selects a screen of the shell.
struct NavItem {
    QIcon (*icon)(); // one of the icons:: accessors
    QString label;
    int index;
};

inline constexpr int kDashboardIndex = 0;
inline constexpr int kEmployeesIndex = 1;
inline constexpr int kQuickCalculatorIndex = 4;
inline constexpr int kIndexedEntryCount = 6;

// The indexed entries in index order.
const QList<NavItem>& navigationEntries();

} // namespace vexlow
