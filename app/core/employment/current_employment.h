#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/bonus_line.h"
#include "core/models/employment_record.h"

#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// Each employee's current record at one company, as a table expression with one parameter (the company id):
// where damaged data marks several records current, the one with the latest effective date, then the latest
// id. Lists, reports and charts read current records through it, so that nobody is counted twice.
QString newestCurrentRecordsSql();

// The employee's current employment record at the company (the newest, should several be marked current).
std::optional<EmploymentRecord> currentEmploymentRecord(SqliteConnection& connection, qint64 employeeId,
                                                        qint64 companyId);

// The current bonus lines of a stored record; none for a record without an id.
QList<BonusLine> currentBonusLines(SqliteConnection& connection, const std::optional<qint64>& recordId);

} // namespace vexlow
