#pragma once

#include "core/utils/progress.h"

#include <QString>

namespace vexlow {

// Whole-file copies of the application's database: a backup taken while it is open, and a restore
// that only replaces the live file with something proven to be one of ours.
class DatabaseBackup {
public:
    DatabaseBackup() = delete;

    // Writes a consistent copy of DatabaseHelper's database to `targetPath`; see backupFile.
    static void backupTo(const QString& targetPath, const ProgressCallback& progress = {});
    // Writes a consistent copy of the database file at `databasePath` to `targetPath` (SQLite online backup
    // through a connection of its own, into an owner-only temporary file beside the target, then an atomic
    // rename over it), reporting the pages copied. Safe on a worker thread while the database stays open.
    // Throws a VexlowError subclass whose message() is the reason; the target is untouched on failure.
    static void backupFile(const QString& databasePath, const QString& targetPath,
                           const ProgressCallback& progress = {});

    // Refuses anything that is not this application's database (reason in the exception message), else
    // closes the database, keeps the current file as a safety copy beside it and atomically replaces it.
    // Returns the path of the safety copy (empty when there was no current file).
    static QString restoreFrom(const QString& backupPath, const ProgressCallback& progress = {});

    // The slow half of a restore, safe on a worker thread: copies the backup beside `databasePath` and
    // checks the copy; returns its path, for installRestore or discardRestore. Throws the reason.
    static QString stageRestore(const QString& backupPath, const QString& databasePath,
                                const ProgressCallback& progress = {});
    // The quick half, on the thread that owns DatabaseHelper: closes the database, keeps the current file
    // as "<database>.before-restore-<time>" and renames the staged copy over it. Returns the safety copy's
    // path (empty when there was no current file). The staged copy is removed when this throws.
    static QString installRestore(const QString& stagedPath);
    static void discardRestore(const QString& stagedPath);
};

} // namespace vexlow
