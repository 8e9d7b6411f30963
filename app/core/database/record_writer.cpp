/*
 * Builds INSERT and UPDATE text from a row map: one placeholder per key, with the map's values as
 * parameters in the same order.
 */
#include "core/database/record_writer.h"

#include <QStringList>

namespace vexlow {

qint64 insertRow(SqliteConnection& connection, const QString& table, const Row& values) {
    // Relies on keys() and values() listing the map in the same order, so that each value lands in
    // its own column.
    const QStringList columns = values.keys();
    QStringList placeholders;
    placeholders.fill(QStringLiteral("?"), columns.size());
    connection.execute(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
        values.values());
    return connection.lastInsertId();
}

int updateRowById(SqliteConnection& connection, const QString& table, qint64 id, const Row& values) {
    Row changes = values;
    // Dropping id keeps the primary key out of SET, and the id is appended last to fill the WHERE
    // placeholder.
    changes.remove(QStringLiteral("id"));
    QStringList assignments;
    for (const QString& column : changes.keys())
        assignments.append(column + QStringLiteral(" = ?"));
    QVariantList parameters = changes.values();
    parameters.append(QVariant::fromValue(id));
    return connection.execute(
        QStringLiteral("UPDATE %1 SET %2 WHERE id = ?").arg(table, assignments.join(QStringLiteral(", "))),
        parameters);
}

} // namespace vexlow
