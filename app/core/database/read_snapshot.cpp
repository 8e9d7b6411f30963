/*
 * Begins a transaction when the connection has none and commits it on destruction; an outer
 * transaction is left to its owner.
 */
#include "core/database/read_snapshot.h"

#include "core/errors.h"

#include <QDebug>
#include <sqlite3.h>

namespace vexlow {

ReadSnapshot::ReadSnapshot(SqliteConnection& connection) : m_connection(connection) {
    if (sqlite3_get_autocommit(m_connection.handle()) == 0)
        return;
    m_connection.executeScript(QStringLiteral("BEGIN"));
    m_began = true;
}

ReadSnapshot::~ReadSnapshot() {
    // Skips the commit when the transaction was already ended.
    if (!m_began || sqlite3_get_autocommit(m_connection.handle()) != 0)
        return;
    try {
        m_connection.executeScript(QStringLiteral("COMMIT"));
    } catch (const DatabaseError& error) {
        qWarning() << "ending a read failed:" << error.message();
    }
}

} // namespace vexlow
