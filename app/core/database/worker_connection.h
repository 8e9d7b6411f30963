#pragma once

#include "core/database/sqlite_connection.h"

namespace vexlow {

// The file of the connection's main database; empty for an in-memory one. Asked on the connection's thread.
QString databaseFilePath(const SqliteConnection& connection);

// A second connection to the database file at `path`, for long work on another thread: foreign keys
// are enforced as on every connection of the application, and a large cache keeps a long transaction's
// pages in memory, so it takes the file's exclusive lock only to commit and the window's reads are not held
// up meanwhile. Throws DatabaseError when there is no file or it cannot be opened.
SqliteConnection openWorkerConnection(const QString& path);

} // namespace vexlow
