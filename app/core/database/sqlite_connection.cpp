/*
 * Wraps one sqlite3 handle so that it is closed at most once. open() prepares the file, opens it
 * in serialized mode and sets the connection's options, and the move operations pass the handle on
 * and leave the source empty. execute() and query() run one statement with positional parameters
 * through PreparedStatement, while executeScript() runs raw text through sqlite3_exec. Transaction
 * is built on executeScript() and rolls back unless commit() succeeded. close() must finalize the
 * handle's cached statements before SQLite will close it.
 */
#include "core/database/sqlite_connection.h"

#include "core/database/prepared_statement.h"
#include "core/database/statement_cache.h"
#include "core/errors.h"
#include "core/files/private_files.h"

#include <QDebug>
#include <sqlite3.h>

namespace vexlow {

SqliteConnection SqliteConnection::open(const QString& path, int busyTimeoutMs) {
    // SQLite would create the file readable by everyone, and gives its journal the file's own mode.
    if (path != QLatin1String(":memory:") && !path.isEmpty())
        private_files::createEmptyFile(path);
    // An empty path is passed to SQLite as it is, and SQLite opens a private temporary database
    // for it. FULLMUTEX puts the handle in serialized mode, so SQLite itself locks calls that come
    // from several threads.
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.toUtf8().constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    // SQLite usually returns a handle even when opening fails. The error is read from that handle
    // first, then the handle is closed so it does not leak, and only then is the error thrown.
    if (rc != SQLITE_OK) {
        const DatabaseError failure = sqliteFailure(db);
        sqlite3_close(db);
        throw failure;
    }
    // From here on, errors carry extended result codes, which tell apart cases that share one
    // primary code.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    SqliteConnection connection(db);
    // Deleted and overwritten rows are zeroed in the file, so erased personal data cannot be read back
    // from its free space.
    connection.executeScript(QStringLiteral("PRAGMA secure_delete = ON"));
    return connection;
}

SqliteConnection::~SqliteConnection() {
    close();
}

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept : m_db(other.m_db) {
    other.m_db = nullptr;
}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
    // The self check stops close() from shutting the handle that is about to be kept.
    if (this != &other) {
        close();
        m_db = other.m_db;
        other.m_db = nullptr;
    }
    return *this;
}

void SqliteConnection::close() {
    if (m_db) {
        // Cached statements are finalized first, because sqlite3_close refuses with SQLITE_BUSY
        // while any prepared statement of the connection is still open.
        statement_cache::clear(m_db);
        if (sqlite3_close(m_db) != SQLITE_OK)
            qWarning() << "sqlite close:" << sqliteError(m_db);
        m_db = nullptr;
    }
}

void SqliteConnection::executeScript(const QString& sql) {
    // sqlite3_exec runs each semicolon-separated statement in turn and stops at the first one that
    // fails; a closed connection throws as well.
    if (!m_db || sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw sqliteFailure(m_db);
}

int SqliteConnection::execute(const QString& sql, const QVariantList& params) {
    PreparedStatement statement(m_db, sql);
    statement.bind(params);
    // Steps to the end and discards any rows. sqlite3_changes counts only the last completed
    // INSERT, UPDATE or DELETE, so after any other statement the number is the one left from an
    // earlier change.
    while (statement.step()) {
    }
    return changes();
}

Rows SqliteConnection::query(const QString& sql, const QVariantList& params) {
    PreparedStatement statement(m_db, sql);
    statement.bind(params);
    // An empty result gives an empty list. The column names taken at the first row are reused for
    // every later row.
    Rows rows;
    QStringList names;
    while (statement.step()) {
        // Read after the first step: a reused statement that SQLite prepared again for a changed schema
        // has its new columns only from then.
        if (rows.isEmpty())
            names = statement.columnNames();
        rows.append(statement.currentRow(names));
    }
    return rows;
}

qint64 SqliteConnection::lastInsertId() const {
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int SqliteConnection::changes() const {
    return m_db ? sqlite3_changes(m_db) : 0;
}

int SqliteConnection::userVersion() {
    return static_cast<int>(firstIntValue(query(QStringLiteral("PRAGMA user_version"))).value_or(0));
}

Transaction::Transaction(SqliteConnection& connection, Mode mode) : m_connection(connection) {
    // If BEGIN throws, the object is never constructed, so no ROLLBACK is attempted for it.
    switch (mode) {
    case Mode::Deferred:
        m_connection.executeScript(QStringLiteral("BEGIN"));
        break;
    case Mode::Immediate:
        // IMMEDIATE takes the write lock at once, so a busy database fails here rather than at the
        // first write.
        m_connection.executeScript(QStringLiteral("BEGIN IMMEDIATE"));
        break;
    case Mode::Exclusive:
        m_connection.executeScript(QStringLiteral("BEGIN EXCLUSIVE"));
        break;
    }
}

Transaction::~Transaction() {
    if (m_finished)
        return;
    // The error is logged and not thrown, because an exception leaving a destructor ends the
    // program.
    try {
        m_connection.executeScript(QStringLiteral("ROLLBACK"));
    } catch (const DatabaseError& error) {
        qWarning() << "rollback failed:" << error.message();
    }
}

void Transaction::commit() {
    m_connection.executeScript(QStringLiteral("COMMIT"));
    // Set only after COMMIT succeeds, so the destructor still rolls back a commit that failed.
    m_finished = true;
}

std::optional<qint64> firstIntValue(const Rows& rows) {
    if (rows.isEmpty() || rows.first().isEmpty())
        return std::nullopt;
    // QVariantMap orders keys by name; a single-column count query has exactly one.
    const QVariant value = rows.first().first();
    // For example, a row {count: 3} gives 3, while NULL, or text that does not parse as an
    // integer, gives none.
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (value.isNull() || !ok)
        return std::nullopt;
    return number;
}

} // namespace vexlow
