#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

struct sqlite3;

namespace vexlow {

using Row = QVariantMap;
using Rows = QList<Row>;

// The message of a DatabaseError raised when another connection held its lock past the busy timeout.
inline const QString kDatabaseBusyMessage =
    QStringLiteral("The database is busy in another program; try again.");

// Thin owner of one sqlite3 connection. SQL is text with positional `?` parameters;
// rows come back as column -> value maps holding SQLite's own storage types
// (qint64, double, QString, QByteArray or a null QVariant). Failures raise DatabaseError; a lock
// still held by another connection when the busy timeout runs out reads kDatabaseBusyMessage.
class SqliteConnection {
public:
    // How long a statement waits for another program (vexlow-cli, say) to release its lock.
    static constexpr int kDefaultBusyTimeoutMs = 5000;

    // Opens (creating when missing) the file at `path`; ":memory:" gives an in-memory database.
    // A statement that meets a lock waits up to `busyTimeoutMs` before it fails. Deleted content is
    // overwritten in the file (secure_delete) on every connection.
    static SqliteConnection open(const QString& path, int busyTimeoutMs = kDefaultBusyTimeoutMs);

    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(SqliteConnection&& other) noexcept;
    SqliteConnection& operator=(SqliteConnection&& other) noexcept;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    bool isOpen() const { return m_db != nullptr; }
    void close();

    // Runs one or more statements without parameters or results.
    void executeScript(const QString& sql);
    // Runs one statement and returns the number of rows it changed.
    int execute(const QString& sql, const QVariantList& params = {});
    Rows query(const QString& sql, const QVariantList& params = {});

    qint64 lastInsertId() const;
    int changes() const;
    int userVersion();
    sqlite3* handle() const { return m_db; }

private:
    explicit SqliteConnection(sqlite3* db) : m_db(db) {}
    sqlite3* m_db = nullptr;
};

// Rolls back on destruction unless commit() was called.
class Transaction {
public:
    enum class Mode { Deferred, Immediate, Exclusive };
    explicit Transaction(SqliteConnection& connection, Mode mode = Mode::Deferred);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    SqliteConnection& connection() const { return m_connection; }

private:
    SqliteConnection& m_connection;
    bool m_finished = false;
};

// First column of the first row as an integer; none when there is no row or no column.
std::optional<qint64> firstIntValue(const Rows& rows);

} // namespace vexlow
