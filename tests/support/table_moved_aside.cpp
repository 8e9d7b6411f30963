/*
 * Renames a table to its name plus "_moved_aside" on construction. It renames it back once,
 * through restore() or the destructor; m_aside stops the second rename from running twice.
 */
#include "support/table_moved_aside.h"

namespace vexlow::test {
namespace {

QString asideName(const QString& table) {
    return table + QStringLiteral("_moved_aside");
}

} // namespace

TableMovedAside::TableMovedAside(SqliteConnection& connection, const QString& table)
    : m_connection(connection), m_table(table) {
    m_connection.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(table, asideName(table)));
}

TableMovedAside::~TableMovedAside() {
    restore();
}

void TableMovedAside::restore() {
    if (!m_aside)
        return;
    m_connection.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(asideName(m_table), m_table));
    m_aside = false;
}

} // namespace vexlow::test
