#pragma once

#include "core/database/sqlite_connection.h"
#include "core/reporting/employee_cost_rows.h"
#include "features/employees/employee_minimum_wage_flags.h"

#include <QHash>

#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

class AppState;

// The data of the employee list.
namespace employee_list_queries {

// The employees with a current record at the active company, costed for `period` under the
// company's defaults in force today; none when no company with an id is active. Database failures
// pass through.
std::optional<QList<EmployeeCostRow>>
loadActiveCompanyEmployees(SqliteConnection& connection, const AppState& state, const QString& period);

// The minimum wage warnings of the active company's staff, checked today; none without an active company.
// Database failures pass through.
QHash<qint64, MinimumWageFlag> loadMinimumWageFlags(SqliteConnection& connection, const AppState& state);

} // namespace employee_list_queries
} // namespace vexlow
