/*
 * Reads the employee by id. Only when an active company is given does it also read the employee's
 * current employment record there, and only when that record has an id does it read the record's
 * current bonus lines.
 */
#include "features/employees/add_employee_queries.h"

#include "core/employment/current_employment.h"

namespace vexlow::add_employee_queries {

std::optional<EmployeeEditTarget> loadEmployeeEditTarget(SqliteConnection& connection, qint64 employeeId,
                                                         std::optional<qint64> companyId) {
    const Rows rows = connection.query(QStringLiteral("SELECT * FROM employees WHERE id = ?"), {employeeId});
    // An unknown id yields none rather than an empty target.
    if (rows.isEmpty())
        return std::nullopt;
    EmployeeEditTarget target{Employee::fromMap(rows.first()), std::nullopt, {}};
    if (companyId)
        target.currentRecord = currentEmploymentRecord(connection, employeeId, *companyId);
    if (target.currentRecord && target.currentRecord->id)
        target.currentBonuses = currentBonusLines(connection, *target.currentRecord->id);
    return target;
}

} // namespace vexlow::add_employee_queries
