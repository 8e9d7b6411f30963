#pragma once

#include "core/reporting/dashboard_data.h"

#include <QList>
#include <functional>

class QWidget;

namespace vexlow {

// The top parts of the dashboard, each built from what one load found.
namespace dashboard_summary {

// Three equal stat cards ("Active Employees", "Subcontractors", "Active Projects"); a click on a card hands
// its sidebar index to `navigate`.
QWidget* statsRow(const DashboardData& data, const std::function<void(int index)>& navigate);

// "Recent Employees": name and job title per line; a click hands the employee's id to `open`.
QWidget* recentEmployees(const QList<RecentEmployee>& employees, const std::function<void(qint64)>& open);

// "Recent Projects": name and status badge per line; a click hands the project's id to `open`.
QWidget* recentProjects(const QList<Project>& projects, const std::function<void(qint64)>& open);

} // namespace dashboard_summary
} // namespace vexlow
