#pragma once

#include "core/database/sqlite_connection.h"
#include "core/utils/progress.h"

#include <QString>

namespace vexlow {

// Replaces the data of the application's database with a backup, proven first to be one of ours.
//
// The restore writes through SQLite into the live file, never renaming it: every connection that has the
// file open (the application, a script, vexlow-cli) reads the restored data from its next statement on,
// and its writes go on landing in the live file. Before anything changes, the current data is copied the
// same way to "<database>.before-restore-yyyyMMdd-HHmmss" beside it, and the restore goes ahead only when
// no other connection has changed the file since that copy, so the safety copy holds exactly the data
// that was replaced.
class DatabaseRestore {
public:
    DatabaseRestore() = delete;

    // restoreFile into DatabaseHelper's database.
    static QString restoreFrom(const QString& backupPath, const ProgressCallback& progress = {});

    // 1. Copies the backup beside `databasePath` into a private file, checks it (SQLite header, quick
    //    check, our tables, a version from 1 to 6) and brings it to the current schema version.
    // 2. Keeps the safety copy, then writes the checked copy into the live file in one transaction,
    //    waiting up to `busyTimeoutMs` for other connections' locks.
    // A live file that SQLite says is not a database cannot be written through SQLite: it is renamed to
    // the safety copy's name instead (with its journal) and the checked copy takes its place; with no
    // live file, the checked copy simply takes its place.
    // Returns the safety copy's path (empty when there was no live file). Safe on a worker thread. Throws a
    // VexlowError subclass whose message() is the reason (a busy DatabaseError when the file stays locked or
    // keeps changing); the live file is then unchanged and no safety copy or private file is left.
    static QString restoreFile(const QString& backupPath, const QString& databasePath,
                               const ProgressCallback& progress = {},
                               int busyTimeoutMs = SqliteConnection::kDefaultBusyTimeoutMs);
};

} // namespace vexlow
