#pragma once

#include "core/database/row_cursor.h"
#include "core/database/sqlite_connection.h"

#include <QHash>
#include <QStringList>
#include <nlohmann/json.hpp>

namespace vexlow {

// The columns of the tables a bundle carries, in declaration order, with their declared types, read once per
// table from the database itself. Table names come from the bundle code's own fixed list, never from a
// document.
class BundleTableColumns {
public:
    explicit BundleTableColumns(SqliteConnection& connection) : m_connection(connection) {}
    const QStringList& of(const QString& table);
    // The column's declared type as the schema writes it ("INTEGER", "REAL", "TEXT"); empty for a column
    // the table does not have.
    QString typeOf(const QString& table, const QString& column);

private:
    struct Table {
        QStringList names;
        QHash<QString, QString> types;
    };
    const Table& tableOf(const QString& table);

    SqliteConnection& m_connection;
    QHash<QString, Table> m_tables;
};

// The cursor's current row as a JSON object, column by column in the statement's order, values as stored.
// A binary value raises ConversionError: a bundle cannot carry it.
nlohmann::ordered_json rowToJson(const RowCursor& cursor);

// The row a bundle object describes, keeping only keys that are columns of the table; the row's keys are
// the column names as the database reports them. A value that is not null, a number or a text raises
// ConversionError.
Row rowFromJson(const nlohmann::ordered_json& object, const QString& table, const QStringList& columns);

} // namespace vexlow
