#pragma once

#include "core/database/sqlite_connection.h"
#include "core/errors.h"

#include <QStringList>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace vexlow {

// Owns one prepared statement for the length of a call. Failures raise DatabaseError with SQLite's message.
class PreparedStatement {
public:
    PreparedStatement(sqlite3* db, const QString& sql);
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    void bind(const QVariantList& params);
    // Advances one row; false when the statement is done.
    bool step();

    int columnCount() const;
    QStringList columnNames() const;
    // The current row as a column -> value map in SQLite's own storage types.
    Row currentRow(const QStringList& names) const;
    sqlite3_stmt* handle() const { return m_stmt; }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

// SQLite's message for the connection; fixed ones when it is not open or another connection kept its
// lock past the busy timeout.
QString sqliteError(sqlite3* db);
// The connection's last failure as an error to throw: sqliteError's message and SQLite's result code.
DatabaseError sqliteFailure(sqlite3* db);

} // namespace vexlow
