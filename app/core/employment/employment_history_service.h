#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/employment_record.h"

#include <QList>

namespace vexlow {

// The one way to add, change or remove historical pay versions. The current version is never touched here;
// bonus lines follow their version, and every change leaves an audit row in the same transaction.
class EmploymentHistoryService {
public:
    // Every pay version of the employee at the company, oldest effective date first.
    static QList<EmploymentRecord> versions(SqliteConnection& connection, qint64 employeeId,
                                            qint64 companyId);

    // Stores a back-filled version (never current) with its audit row, both or neither; returns its id.
    static qint64 addHistoricalRecord(SqliteConnection& connection, const EmploymentRecord& record);
    // Replaces the stored historical version by the edited values and moves its bonus lines to the
    // edited effective date. Fails without writing anything when a guard or the write itself fails.
    static void updateHistoricalRecord(SqliteConnection& connection, const EmploymentRecord& stored,
                                       const EmploymentRecord& edited);
    // Deletes the historical version together with its bonus lines.
    static void deleteHistoricalRecord(SqliteConnection& connection, const EmploymentRecord& stored);
};

} // namespace vexlow
