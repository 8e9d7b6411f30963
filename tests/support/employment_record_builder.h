#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/employment_record.h"

namespace vexlow::test {

// An hourly pay version (40 hours over 5 days, 28 days holiday, 3 % qualifying pension, started
// 6 January 2020) of the given employee at the given company.
EmploymentRecord hourlyVersion(qint64 employeeId, qint64 companyId, double payRate, const QDate& effective,
                               bool isCurrent);
// Inserts the version as it is and returns it with its new id.
EmploymentRecord storedVersion(SqliteConnection& connection, EmploymentRecord record);

} // namespace vexlow::test
