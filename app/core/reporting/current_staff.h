#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"

#include <functional>

namespace vexlow::report_data {

// The team's query, one parameter (the company id): the active employees with a current record at the
// company, by last name then first name.
QString teamEmployeesSql();

// Calls `visit` for each of the team's employees with the current record at the company (the latest
// effective date where several are marked current), in the team's order; employees without one are
// skipped. Reads the records in one pass rather than one query per employee.
void forEachCurrentEmployee(SqliteConnection& connection, qint64 companyId,
                            const std::function<void(const Employee&, const EmploymentRecord&)>& visit);

} // namespace vexlow::report_data
