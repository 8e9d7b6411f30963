/*
 * Holds the SQL for the retention_settings table and the two calls that prepareSchema uses to find
 * it absent and to create it inside its transaction.
 */
#include "core/database/retention_table.h"

namespace vexlow::retention_table {
namespace {

// The CHECK refuses any retention_years outside 1 to 100, so saving 0 or 101 fails.
constexpr char kCreateSql[] = R"sql(
CREATE TABLE IF NOT EXISTS retention_settings (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    retention_years INTEGER NOT NULL CHECK (retention_years BETWEEN 1 AND 100),
    updated_at TEXT NOT NULL DEFAULT (datetime('now'))
))sql";

} // namespace

bool isMissing(SqliteConnection& connection) {
    return connection
        .query(QStringLiteral(
            "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'retention_settings'"))
        .isEmpty();
}

void create(SqliteConnection& connection) {
    connection.executeScript(QString::fromLatin1(kCreateSql));
}

} // namespace vexlow::retention_table
