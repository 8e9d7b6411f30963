#pragma once

#include "core/database/sqlite_connection.h"

namespace vexlow {

// INSERT and UPDATE statements for a record's toMap(). Table names are fixed by the callers and
// column names come from the records themselves, never from outside input.
qint64 insertRow(SqliteConnection& connection, const QString& table, const Row& values);
int updateRowById(SqliteConnection& connection, const QString& table, qint64 id, const Row& values);

} // namespace vexlow
