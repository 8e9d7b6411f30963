#pragma once

#include <QString>

namespace vexlow {

// Whole-file copies of the application's database: a backup taken while it is open, and a restore
// that only replaces the live file with something proven to be one of ours.
class DatabaseBackup {
public:
    DatabaseBackup() = delete;

    // Writes a consistent copy of DatabaseHelper's open database to `targetPath` (SQLite online backup
    // into a temporary file beside the target, then an atomic rename over it). Throws a VexlowError
    // subclass whose message() is the reason; the target is untouched on failure.
    static void backupTo(const QString& targetPath);

    // Refuses anything that is not this application's database (reason in the exception message), else
    // closes the database, keeps the current file as a safety copy beside it and atomically replaces it.
    // Returns the path of the safety copy (empty when there was no current file).
    static QString restoreFrom(const QString& backupPath);
};

} // namespace vexlow
