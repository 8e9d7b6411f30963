#pragma once

#include "core/reporting/dashboard_data.h"

#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// One chip of the dashboard's "Alerts & Insights": the kind gives its colour, the icon its picture, and a
// chip with a target leads to that sidebar index, one with an employee opens that employee.
struct Alert {
    enum class Kind { Warning, Info, Success, Error };
    enum class Icon { Warning, Cake, Check };

    Kind kind = Kind::Info;
    QString text;
    Icon icon = Icon::Check;
    std::optional<int> target;
    std::optional<qint64> employeeId;
};

namespace dashboard_alerts {

inline constexpr int kEmployeesIndex = 1;
inline constexpr int kSubcontractorsIndex = 2;

// The minimum wage first (minimumWageAlerts), then insurance in the order of the rows, then birthdays; one
// green "No alerts at this time" without a target when there is nothing to say.
QList<Alert> alertsOf(const DashboardData& data);

} // namespace dashboard_alerts
} // namespace vexlow
