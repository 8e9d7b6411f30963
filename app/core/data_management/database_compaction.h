#pragma once

#include "core/database/sqlite_connection.h"
#include "core/utils/progress.h"

namespace vexlow::database_compaction {

// Rebuilds the database file from its live rows alone (VACUUM), so no page that held deleted data stays in
// it, and the file shrinks to what its data needs. Needs a connection outside any transaction; waits the busy
// timeout for other connections' locks. Reports "Compacting the database file" without a count of steps,
// which SQLite does not give. Throws DatabaseError.
void compact(SqliteConnection& connection, const ProgressCallback& progress = {});

} // namespace vexlow::database_compaction
