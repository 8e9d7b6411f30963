#include "core/database/row_cursor.h"

#include <cstring>
#include <sqlite3.h>

namespace vexlow {
namespace {

Cell::Kind kindOf(int storageType) {
    switch (storageType) {
    case SQLITE_INTEGER:
        return Cell::Kind::Integer;
    case SQLITE_FLOAT:
        return Cell::Kind::Real;
    case SQLITE_TEXT:
        return Cell::Kind::Text;
    case SQLITE_BLOB:
        return Cell::Kind::Other;
    default:
        return Cell::Kind::Null;
    }
}

} // namespace

RowCursor::RowCursor(SqliteConnection& connection, const QString& sql, const QVariantList& params)
    : m_statement(connection.handle(), sql), m_columnCount(m_statement.columnCount()) {
    m_statement.bind(params);
}

bool RowCursor::next() {
    m_nextLookup = 0;
    const bool hasRow = m_statement.step();
    // A reused statement that SQLite prepared again for a changed schema has its new columns from the step.
    m_columnCount = m_statement.columnCount();
    return hasRow;
}

int RowCursor::columnIndex(const char* name) const {
    // Names are compared by address first: a record asks with the same literal on every row.
    if (m_nextLookup < m_lookups.size() && m_lookups[m_nextLookup].name == name)
        return m_lookups[m_nextLookup++].index;
    for (std::size_t i = 0; i < m_lookups.size(); ++i) {
        if (m_lookups[i].name == name) {
            m_nextLookup = i + 1;
            return m_lookups[i].index;
        }
    }
    int index = -1;
    for (int c = 0; c < m_columnCount && index < 0; ++c) {
        if (std::strcmp(sqlite3_column_name(m_statement.handle(), c), name) == 0)
            index = c;
    }
    m_lookups.push_back({name, index});
    m_nextLookup = m_lookups.size();
    return index;
}

const char* RowCursor::columnName(int column) const {
    return sqlite3_column_name(m_statement.handle(), column);
}

std::string_view RowCursor::utf8Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement.handle(), column));
    if (!text)
        return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement.handle(), column))};
}

Cell::Kind RowCursor::kind(int column) const {
    return kindOf(sqlite3_column_type(m_statement.handle(), column));
}

Cell RowCursor::cell(int column) const {
    if (column < 0 || column >= m_columnCount)
        return {};
    // One locked call per cell rather than one per question asked of it. The value is only valid until the
    // next step and is not guarded against other threads, which is safe because a connection is used from one
    // thread.
    sqlite3_value* value = sqlite3_column_value(m_statement.handle(), column);
    switch (const Cell::Kind kind = kindOf(sqlite3_value_type(value))) {
    case Cell::Kind::Integer:
        return {kind, sqlite3_value_int64(value), 0, {}};
    case Cell::Kind::Real:
        return {kind, 0, sqlite3_value_double(value), {}};
    case Cell::Kind::Text: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return {kind, 0, 0, QString::fromUtf8(text, sqlite3_value_bytes(value))};
    }
    default:
        return {kind, 0, 0, {}};
    }
}

} // namespace vexlow
