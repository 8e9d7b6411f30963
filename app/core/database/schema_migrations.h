#pragma once

#include "core/database/sqlite_connection.h"

namespace vexlow {

inline constexpr int kSchemaVersion = 6;

// Brings an open connection to schema version 6: "PRAGMA foreign_keys = ON", then create/upgrade in one
// exclusive transaction with "PRAGMA user_version = 6". Throws DatabaseError; on failure the file is
// unchanged. A file above version 6 (written by a later release) keeps its tables and is marked version 6.
// Indexes added since version 6 was fixed, the productive-time tables and the minimum wage table with its
// published rates are created in any file that lacks them, leaving its version.
void prepareSchema(SqliteConnection& connection);

} // namespace vexlow
