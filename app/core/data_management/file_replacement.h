#pragma once

#include <QString>

namespace vexlow {

// Renames `source` over `target` in one step, replacing a file already there, so a reader sees either
// the old or the new file and never a half-written one. Both must lie on the same volume (callers put
// their temporary files beside the target). InvalidArgumentError with the platform's message on failure.
void replaceFile(const QString& source, const QString& target);

// The files SQLite may keep beside a database (a rollback journal, a write-ahead log and its index); they
// belong to that one file and must move or go with it.
inline constexpr const char* kSqliteSideFileSuffixes[] = {"-journal", "-wal", "-shm"};

// Renames the database file at `databasePath` to `keptPath`, and the journal or write-ahead log beside it
// to the same name with its suffix: SQLite would otherwise apply them to whatever file takes the old name.
// QFile::rename refuses an existing target, so nothing already kept there is overwritten. Throws
// InvalidArgumentError with the reason when a rename fails.
void moveDatabaseFiles(const QString& databasePath, const QString& keptPath);

// An empty owner-only file (QTemporaryFile creates 0600) named `path` + `pattern` (whose "XXXXXX" becomes
// unique), left in place for the caller to fill and rename or remove. InvalidArgumentError on failure.
QString createTemporaryBeside(const QString& path, const QString& pattern);

// "<path>.<label>-yyyyMMdd-HHmmss" for now, with "-2", "-3", ... when that name is taken: a name beside
// `path` under which an earlier state of the file is kept.
QString freeDatedSiblingPath(const QString& path, const QString& label);

// True when both paths name one existing file (after resolving links and relative parts).
bool isSameExistingFile(const QString& first, const QString& second);

} // namespace vexlow
