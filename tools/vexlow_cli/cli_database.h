#pragma once

#include "core/database/sqlite_connection.h"

#include <QList>
#include <QString>

namespace vexlow::cli {

// The database file a command works on (its --db option), opened through DatabaseHelper like the
// window's. An existing file must first pass the restore's check, so a mistyped path never gets the
// application's tables written into another program's database.

// The file must exist.
void useExistingDatabase(const QString& path);
// A missing file is created with the current schema.
void useDatabaseCreatingIt(const QString& path);
// Chooses the file without opening it (so without upgrading it), for a command that replaces it whole;
// an existing file must pass the check all the same.
void useDatabaseFileUnopened(const QString& path);

// The connection to the file chosen by one of the two calls above.
SqliteConnection& database();

// A company id given on the command line; InvalidArgumentError unless it names a company of the database.
qint64 existingCompanyId(const QString& text);
// The same for an employee id.
qint64 existingEmployeeId(const QString& text);
// The same for a project and for a saved calculation.
qint64 existingProjectId(const QString& text);
qint64 existingCalculationId(const QString& text);
qint64 existingSubcontractorId(const QString& text);
// "ID,ID,...": each id once, in the order given.
QList<qint64> existingCompanyIds(const QString& commaSeparated);

} // namespace vexlow::cli
