#pragma once

#include "core/database/prepared_statement.h"
#include "core/database/sqlite_connection.h"

#include <QString>
#include <QVariantList>
#include <string_view>
#include <vector>

namespace vexlow {

// One column of the current row in the storage type SQLite gave it.
struct Cell {
    enum class Kind { Null, Integer, Real, Text, Other };
    Kind kind = Kind::Null;
    qint64 integer = 0;
    double real = 0;
    QString text;
};

// Steps through the rows of one statement and reads their columns where they are, with no map per row: the
// way to read large results. Columns are read by index or by a name resolved once per statement; a column the
// statement lacks reads as null, as it does from a row map. Failures raise DatabaseError.
class RowCursor {
public:
    RowCursor(SqliteConnection& connection, const QString& sql, const QVariantList& params = {});
    RowCursor(const RowCursor&) = delete;
    RowCursor& operator=(const RowCursor&) = delete;

    // Advances to the next row; false when there is none left.
    bool next();

    // The index of the named column; -1 when the statement has none.
    int columnIndex(const char* name) const;
    Cell cell(int column) const;
    Cell cell(const char* name) const { return cell(columnIndex(name)); }

    int columnCount() const { return m_columnCount; }
    Cell::Kind kind(int column) const;
    // The column's name as the statement reports it.
    const char* columnName(int column) const;
    // A text cell's UTF-8 bytes as stored, valid until the next step: for copying many texts out without a
    // QString in between. Check the cell's kind first; other kinds read as their text form.
    std::string_view utf8Text(int column) const;

private:
    struct Lookup {
        const char* name;
        int index;
    };

    PreparedStatement m_statement;
    int m_columnCount;
    // Names asked for so far, in the order asked. Records read their columns in the same order on every row,
    // so the look-up after the last one found is nearly always the next one asked for.
    mutable std::vector<Lookup> m_lookups;
    mutable std::size_t m_nextLookup = 0;
};

} // namespace vexlow
