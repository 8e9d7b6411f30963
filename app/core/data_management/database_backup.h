#pragma once

#include "core/utils/progress.h"

#include <QString>

namespace vexlow {

// A copy of the application's database taken while it stays open and in use.
class DatabaseBackup {
public:
    DatabaseBackup() = delete;

    // Writes a consistent copy of DatabaseHelper's database to `targetPath`; see backupFile.
    static void backupTo(const QString& targetPath, const ProgressCallback& progress = {});
    // Writes a consistent copy of the database file at `databasePath` to `targetPath` (SQLite online backup
    // through a connection of its own, into an owner-only temporary file beside the target, then an atomic
    // rename over it), reporting the pages copied. Safe on a worker thread while the database stays open.
    // Throws a VexlowError subclass whose message() is the reason (a busy DatabaseError when another
    // program keeps the file locked past the busy timeout); the target is untouched on failure.
    static void backupFile(const QString& databasePath, const QString& targetPath,
                           const ProgressCallback& progress = {});
};

} // namespace vexlow
