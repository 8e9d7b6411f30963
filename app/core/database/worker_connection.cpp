/*
 * Finds the file behind an open connection and opens a further connection to it with the
 * per-connection settings the application uses.
 */
#include "core/database/worker_connection.h"

#include "core/errors.h"

#include <sqlite3.h>

namespace vexlow {

QString databaseFilePath(const SqliteConnection& connection) {
    const char* path = connection.handle() ? sqlite3_db_filename(connection.handle(), "main") : nullptr;
    return path ? QString::fromUtf8(path) : QString();
}

SqliteConnection openWorkerConnection(const QString& path) {
    if (path.isEmpty())
        throw DatabaseError(QStringLiteral("The database has no file to open a second connection to."));
    SqliteConnection own = SqliteConnection::open(path);
    // A negative cache_size is read in KiB, so -65536 allows about 64 MiB of page cache.
    own.executeScript(QStringLiteral("PRAGMA foreign_keys = ON; PRAGMA cache_size = -65536"));
    return own;
}

} // namespace vexlow
