#pragma once

#include "core/employment/employee_save_service.h"

namespace vexlow {

// What EmployeeSaveService::save writes, by the same rules, inside a transaction the caller holds: for
// work that saves many people at once and keeps or drops them together (an import).
EmployeeSaveResult writeEmployeeRows(SqliteConnection& connection, const EmployeeDraft& draft,
                                     const std::optional<Employee>& editing,
                                     const std::optional<EmploymentRecord>& currentRecord,
                                     const QDateTime& now);

} // namespace vexlow
