#pragma once

#include <QString>

namespace vexlow {

// Whether a file on disk is a database of this application, asked before it replaces or becomes the
// live database. Each refusal is an InvalidArgumentError whose message says why.

// Cheap first look: the file can be read and starts with SQLite's 16-byte header.
void requireSqliteFile(const QString& path);

// The full check, on a read-only connection: SQLite's header, "PRAGMA quick_check" says "ok", the
// application's own tables are there and the schema version is one this release can open (1 to 6).
void requireVexlowDatabaseFile(const QString& path);

// The schema version the file records, read without changing it; 0 for a file that records none.
int storedSchemaVersion(const QString& path);

} // namespace vexlow
