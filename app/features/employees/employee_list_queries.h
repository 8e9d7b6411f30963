#pragma once

#include "core/reporting/employee_cost_rows.h"

#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

class AppState;

// The data of the employee list.
class EmployeeListQueries {
public:
    EmployeeListQueries() = delete;

    // The employees with a current record at the active company, costed for `period` under the
    // company's defaults in force today; none when no company with an id is active. A database
    // failure is logged and gives an empty list, as the list must always open.
    static std::optional<QList<EmployeeCostRow>> loadActiveCompanyEmployees(const AppState& state,
                                                                            const QString& period);
};

} // namespace vexlow
