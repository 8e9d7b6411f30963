/*
 * Stores one remembered column mapping per company, in a table created on the first write. Reads
 * first check that this table exists, so a database that never saved a mapping reads as having
 * none.
 */
#include "core/employee_import/import_mapping_store.h"

#include "core/utils/date_time.h"

namespace vexlow::import_mapping_store {
namespace {

// Looks the table up in sqlite_master instead of querying it, because selecting from a missing
// table is an error.
bool tableExists(SqliteConnection& connection) {
    return !connection
                .query(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                                      "name = 'employee_import_mappings'"))
                .isEmpty();
}

} // namespace

QString remembered(SqliteConnection& connection, qint64 companyId) {
    if (!tableExists(connection))
        return {};
    const Rows rows = connection.query(
        QStringLiteral("SELECT mapping FROM employee_import_mappings WHERE company_id = ?"), {companyId});
    // company_id is the primary key, so at most one row comes back; with none, the result is
    // empty.
    return rows.isEmpty() ? QString() : rows.first().value(QStringLiteral("mapping")).toString();
}

void remember(SqliteConnection& connection, qint64 companyId, const QString& mappingJson) {
    // Made on first use, so a file that never imported keeps the schema it had; older releases ignore it.
    connection.executeScript(
        QStringLiteral("CREATE TABLE IF NOT EXISTS employee_import_mappings ("
                       "company_id INTEGER PRIMARY KEY REFERENCES companies(id) ON DELETE CASCADE, "
                       "mapping TEXT NOT NULL, updated_at TEXT NOT NULL)"));
    // The upsert on company_id replaces the earlier mapping and its time. The time is read from
    // the clock at the call, not passed in.
    connection.execute(
        QStringLiteral("INSERT INTO employee_import_mappings (company_id, mapping, updated_at) "
                       "VALUES (?, ?, ?) ON CONFLICT(company_id) DO UPDATE SET "
                       "mapping = excluded.mapping, updated_at = excluded.updated_at"),
        {companyId, mappingJson, toIsoLocal(QDateTime::currentDateTime())});
}

} // namespace vexlow::import_mapping_store
