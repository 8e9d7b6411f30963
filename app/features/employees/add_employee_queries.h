#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/bonus_line.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"

#include <QList>
#include <optional>

namespace vexlow {

// What the employee wizard edits: the employee, its current record at the active company when there
// is one, and that record's current bonus lines in the order they were written.
struct EmployeeEditTarget {
    Employee employee;
    std::optional<EmploymentRecord> currentRecord;
    QList<BonusLine> currentBonuses;
};

// The employee wizard's reads.
namespace add_employee_queries {

// None when the employee does not exist; `companyId` none means no active company, so no record.
std::optional<EmployeeEditTarget> loadEmployeeEditTarget(SqliteConnection& connection, qint64 employeeId,
                                                         std::optional<qint64> companyId);

} // namespace add_employee_queries
} // namespace vexlow
