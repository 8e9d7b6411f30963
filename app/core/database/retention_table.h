#pragma once

#include "core/database/sqlite_connection.h"

// How long former employees' personal data is kept, in a table of its own beside the tables of schema
// version 6: a file that has it still opens in the previous release, which ignores it, and a file without it
// gains it on open. No row means the standard period.
namespace vexlow::retention_table {

// True when the file has no retention_settings table yet.
bool isMissing(SqliteConnection& connection);

// Creates the table when it is missing. Runs inside the caller's transaction.
void create(SqliteConnection& connection);

} // namespace vexlow::retention_table
