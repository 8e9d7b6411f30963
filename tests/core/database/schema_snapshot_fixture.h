#pragma once

#include "core/database/sqlite_connection.h"

#include <map>
#include <string>
#include <vector>

// Reads a database's schema through its PRAGMAs as comparable text lines, so that failures print
// the differing column, key or index.
namespace vexlow::test {

using Lines = std::vector<std::string>;
// Table name -> its sorted column lines followed by its sorted foreign-key lines; the key "(indexes)"
// holds the index lines.
using SchemaSnapshot = std::map<std::string, Lines>;

// "name TYPE[ NN][ =default][ PK]" in table order.
Lines columnLines(SqliteConnection& connection, const QString& table);
// "column -> table(column) RULE" for each foreign key, sorted; RULE is the ON DELETE action.
Lines foreignKeyLines(SqliteConnection& connection, const QString& table);
// "name ON table(columns)" for each index made by CREATE INDEX, sorted.
Lines indexLines(SqliteConnection& connection);
// Sorted names of the tables, SQLite's own excepted.
Lines tableNames(SqliteConnection& connection);

// Columns compare by name, not position: ALTER TABLE appends where a new file declares in place.
SchemaSnapshot readSchema(SqliteConnection& connection);

Lines sorted(Lines lines);
qint64 countRows(SqliteConnection& connection, const QString& table);

} // namespace vexlow::test
