#pragma once

#include "core/database/sqlite_connection.h"

// The tables of productive time and job costing, kept beside the tables of schema version 6: a file that
// has them still opens in the previous release, which ignores them, and a file without them gains them on
// open. Their rows go with their company when it is deleted.
namespace vexlow::productive_time_tables {

// True when the file lacks one of the tables.
bool areMissing(SqliteConnection& connection);

// Creates whichever of the tables is missing. Runs inside the caller's transaction.
void create(SqliteConnection& connection);

} // namespace vexlow::productive_time_tables
