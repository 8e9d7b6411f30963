#include "core/database/sqlite_connection.h"

#include "core/errors.h"

#include <QDebug>
#include <QStringList>
#include <sqlite3.h>

namespace vexlow {
namespace {

QString lastError(sqlite3* db) {
    return QString::fromUtf8(db ? sqlite3_errmsg(db) : "database is not open");
}

void bindParameter(sqlite3* db, sqlite3_stmt* stmt, int index, const QVariant& value) {
    int rc = SQLITE_OK;
    if (value.isNull() || !value.isValid()) {
        rc = sqlite3_bind_null(stmt, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(stmt, index, value.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob64(stmt, index, bytes.constData(), static_cast<sqlite3_uint64>(bytes.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text64(stmt, index, text.constData(), static_cast<sqlite3_uint64>(text.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        throw DatabaseError(lastError(db));
}

QVariant columnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant::fromValue<qint64>(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                                 sqlite3_column_bytes(stmt, column));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, column)),
                          sqlite3_column_bytes(stmt, column));
    default:
        return QVariant();
    }
}

// Owns one prepared statement for the length of a call.
class PreparedStatement {
public:
    PreparedStatement(sqlite3* db, const QString& sql) : m_db(db) {
        if (!db)
            throw DatabaseError(lastError(db));
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &m_stmt, nullptr) != SQLITE_OK)
            throw DatabaseError(lastError(db));
    }
    ~PreparedStatement() { sqlite3_finalize(m_stmt); }
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    void bind(const QVariantList& params) {
        if (params.size() != sqlite3_bind_parameter_count(m_stmt))
            throw DatabaseError(QStringLiteral("Expected %1 parameters, got %2")
                                    .arg(sqlite3_bind_parameter_count(m_stmt))
                                    .arg(params.size()));
        for (int i = 0; i < params.size(); ++i)
            bindParameter(m_db, m_stmt, i + 1, params.at(i));
    }

    // Advances one row; false when the statement is done.
    bool step() {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw DatabaseError(lastError(m_db));
    }

    // Read once per statement: building the names again for every cell dominated large queries.
    QStringList columnNames() const {
        QStringList names;
        const int count = sqlite3_column_count(m_stmt);
        for (int c = 0; c < count; ++c)
            names.append(QString::fromUtf8(sqlite3_column_name(m_stmt, c)));
        return names;
    }

    Row currentRow(const QStringList& names) const {
        Row row;
        for (int c = 0; c < names.size(); ++c)
            row.insert(names.at(c), columnValue(m_stmt, c));
        return row;
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

} // namespace

SqliteConnection SqliteConnection::open(const QString& path) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = lastError(db);
        sqlite3_close(db);
        throw DatabaseError(message);
    }
    sqlite3_extended_result_codes(db, 1);
    return SqliteConnection(db);
}

SqliteConnection::~SqliteConnection() { close(); }

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept : m_db(other.m_db) { other.m_db = nullptr; }

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
    if (this != &other) {
        close();
        m_db = other.m_db;
        other.m_db = nullptr;
    }
    return *this;
}

void SqliteConnection::close() {
    if (m_db) {
        if (sqlite3_close(m_db) != SQLITE_OK)
            qWarning() << "sqlite close:" << lastError(m_db);
        m_db = nullptr;
    }
}

void SqliteConnection::executeScript(const QString& sql) {
    char* error = nullptr;
    if (!m_db)
        throw DatabaseError(lastError(m_db));
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(m_db));
        sqlite3_free(error);
        throw DatabaseError(message);
    }
}

int SqliteConnection::execute(const QString& sql, const QVariantList& params) {
    PreparedStatement statement(m_db, sql);
    statement.bind(params);
    while (statement.step()) {
    }
    return changes();
}

Rows SqliteConnection::query(const QString& sql, const QVariantList& params) {
    PreparedStatement statement(m_db, sql);
    statement.bind(params);
    const QStringList names = statement.columnNames();
    Rows rows;
    while (statement.step())
        rows.append(statement.currentRow(names));
    return rows;
}

qint64 SqliteConnection::lastInsertId() const { return m_db ? sqlite3_last_insert_rowid(m_db) : 0; }

int SqliteConnection::changes() const { return m_db ? sqlite3_changes(m_db) : 0; }

int SqliteConnection::userVersion() {
    return static_cast<int>(firstIntValue(query(QStringLiteral("PRAGMA user_version"))).value_or(0));
}

Transaction::Transaction(SqliteConnection& connection, Mode mode) : m_connection(connection) {
    switch (mode) {
    case Mode::Deferred:
        m_connection.executeScript(QStringLiteral("BEGIN"));
        break;
    case Mode::Immediate:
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
    try {
        m_connection.executeScript(QStringLiteral("ROLLBACK"));
    } catch (const DatabaseError& error) {
        qWarning() << "rollback failed:" << error.message();
    }
}

void Transaction::commit() {
    m_connection.executeScript(QStringLiteral("COMMIT"));
    m_finished = true;
}

std::optional<qint64> firstIntValue(const Rows& rows) {
    if (rows.isEmpty() || rows.first().isEmpty())
        return std::nullopt;
    // QVariantMap orders keys by name; a single-column count query has exactly one.
    const QVariant value = rows.first().first();
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (value.isNull() || !ok)
        return std::nullopt;
    return number;
}

} // namespace vexlow
