#include "schema_snapshot_fixture.h"

#include <algorithm>

namespace vexlow::test {
namespace {

std::string text(const Row& row, const char* column) {
    return row.value(QString::fromLatin1(column)).toString().toStdString();
}

bool flag(const Row& row, const char* column) {
    // Any nonzero value counts as set; for pk this is the column's position in the key, so each
    // column of a composite key gets PK.
    return row.value(QString::fromLatin1(column)).toLongLong() != 0;
}

} // namespace

Lines sorted(Lines lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

Lines columnLines(SqliteConnection& connection, const QString& table) {
    Lines lines;
    for (const Row& column : connection.query(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
        std::string line = text(column, "name") + ' ' + text(column, "type");
        if (flag(column, "notnull"))
            line += " NN";
        if (!column.value(QStringLiteral("dflt_value")).isNull())
            line += " =" + text(column, "dflt_value");
        if (flag(column, "pk"))
            line += " PK";
        lines.push_back(line);
    }
    return lines;
}

Lines foreignKeyLines(SqliteConnection& connection, const QString& table) {
    Lines lines;
    for (const Row& key : connection.query(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(table)))
        lines.push_back(text(key, "from") + " -> " + text(key, "table") + '(' + text(key, "to") + ") " +
                        text(key, "on_delete"));
    return sorted(lines);
}

Lines indexLines(SqliteConnection& connection) {
    Lines lines;
    for (const std::string& table : tableNames(connection)) {
        const QString tableName = QString::fromStdString(table);
        for (const Row& index : connection.query(QStringLiteral("PRAGMA index_list(%1)").arg(tableName))) {
            // Origin "c" marks an index made by CREATE INDEX; the ones SQLite makes for UNIQUE or
            // PRIMARY KEY constraints ("u", "pk") are skipped.
            if (text(index, "origin") != "c")
                continue;
            std::string columns;
            const QString name = index.value(QStringLiteral("name")).toString();
            // index_info lists key columns in index order, joined with ", ", so two columns give
            // "a, b".
            for (const Row& column : connection.query(QStringLiteral("PRAGMA index_info(%1)").arg(name)))
                columns += (columns.empty() ? "" : ", ") + text(column, "name");
            lines.push_back(name.toStdString() + " ON " + table + '(' + columns + ')' +
                            (flag(index, "unique") ? " UNIQUE" : ""));
        }
    }
    return sorted(lines);
}

Lines tableNames(SqliteConnection& connection) {
    Lines names;
    // The sqlite_ pattern drops SQLite's own tables, such as sqlite_sequence, which AUTOINCREMENT
    // creates.
    for (const Row& row :
         connection.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                                         "LIKE 'sqlite_%' ORDER BY name")))
        names.push_back(text(row, "name"));
    return names;
}

SchemaSnapshot readSchema(SqliteConnection& connection) {
    SchemaSnapshot snapshot;
    for (const std::string& table : tableNames(connection)) {
        const QString tableName = QString::fromStdString(table);
        Lines lines = sorted(columnLines(connection, tableName));
        const Lines keys = foreignKeyLines(connection, tableName);
        lines.insert(lines.end(), keys.begin(), keys.end());
        snapshot[table] = lines;
    }
    snapshot["(indexes)"] = indexLines(connection);
    return snapshot;
}

qint64 countRows(SqliteConnection& connection, const QString& table) {
    // An empty result maps to -1, which no real count can equal.
    return firstIntValue(connection.query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table))).value_or(-1);
}

} // namespace vexlow::test
