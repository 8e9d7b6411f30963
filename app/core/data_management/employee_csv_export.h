#pragma once

#include "core/database/sqlite_connection.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace vexlow {

// The employee list of one company as a CSV file: one line per active employee with a current
// employment record there, ordered by last name then first name.
class EmployeeCsvExport {
public:
    EmployeeCsvExport() = delete;

    // "<display name with \ / : * ? " < > | replaced by _>_employees_<yyyyMMdd>.csv"
    static QString suggestedFileName(const QString& companyDisplayName, const QDate& today);
    // Writes the active employees with a current record at the company; returns the number of rows
    // written. Throws a VexlowError subclass with the reason; an existing file is kept on failure.
    static int exportTo(SqliteConnection& connection, qint64 companyId, const QString& path);
    // The whole file content for already-read rows (header + rows, CR LF between lines, none at the end).
    static QByteArray csvText(const Rows& rows);
    // The rows exportTo writes.
    static Rows read(SqliteConnection& connection, qint64 companyId);
};

} // namespace vexlow
