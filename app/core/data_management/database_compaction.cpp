#include "core/data_management/database_compaction.h"

namespace vexlow::database_compaction {

void compact(SqliteConnection& connection, const ProgressCallback& progress) {
    reportProgress(progress, QStringLiteral("Compacting the database file"));
    // The copy VACUUM journals is of the file as it stands, so the journal holds nothing already deleted.
    connection.query(QStringLiteral("PRAGMA journal_mode = DELETE"));
    connection.executeScript(QStringLiteral("VACUUM"));
}

} // namespace vexlow::database_compaction
