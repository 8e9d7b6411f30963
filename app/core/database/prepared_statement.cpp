/*
 * Wraps SQLite's C calls for one statement. The constructor takes a compiled statement from
 * statement_cache or prepares a new one, bind turns QVariants into SQLite values, step advances
 * rows, currentRow maps a row by names read once from columnNames, and the destructor hands the
 * statement back to the cache. Every SQLite failure becomes a DatabaseError through sqliteFailure,
 * whose text comes from sqliteError.
 */
#include "core/database/prepared_statement.h"

#include "core/database/statement_cache.h"
#include "core/errors.h"

#include <sqlite3.h>

namespace vexlow {
namespace {

// Chooses the bind call from the QVariant's type; any result other than SQLITE_OK throws with the
// connection's message.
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
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the local
            // QByteArray is freed when this block ends.
            rc = sqlite3_bind_blob64(stmt, index, bytes.constData(),
                                     static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            // Every other type, strings included, is stored as the UTF-8 of its toString() text.
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text64(stmt, index, text.constData(), static_cast<sqlite3_uint64>(text.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        throw sqliteFailure(db);
}

// Builds the value from the cell's storage type, so an integer column yields a qint64 whatever
// type was bound, and NULL yields an invalid QVariant.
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

} // namespace

QString sqliteError(sqlite3* db) {
    if (!db)
        return QStringLiteral("database is not open");
    // SQLite's "database is locked" does not tell the user that waiting a moment is all it takes.
    if ((sqlite3_extended_errcode(db) & 0xff) == SQLITE_BUSY)
        return kDatabaseBusyMessage;
    return QString::fromUtf8(sqlite3_errmsg(db));
}

DatabaseError sqliteFailure(sqlite3* db) {
    // Masking with 0xff keeps the primary code: SQLITE_BUSY_SNAPSHOT, which is 517, becomes 5,
    // SQLITE_BUSY.
    return DatabaseError(sqliteError(db), db ? sqlite3_errcode(db) & 0xff : 0);
}

PreparedStatement::PreparedStatement(sqlite3* db, const QString& sql) : m_db(db) {
    if (!db)
        throw sqliteFailure(db);
    const QByteArray text = sql.toUtf8();
    // A cached statement for the same SQL text on this connection is reused as it is; only a miss
    // compiles.
    m_stmt = statement_cache::take(db, text);
    if (m_stmt)
        return;
    if (sqlite3_prepare_v3(db, text.constData(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT,
                           &m_stmt, nullptr) != SQLITE_OK) {
        // sqlite3_finalize does nothing with a null handle, and it runs before the throw so that
        // no partly built statement outlives the constructor.
        sqlite3_finalize(m_stmt);
        throw sqliteFailure(db);
    }
}

PreparedStatement::~PreparedStatement() {
    // Empty text (a comment, say) prepares to no statement.
    if (m_stmt)
        statement_cache::giveBack(m_db, m_stmt);
}

void PreparedStatement::bind(const QVariantList& params) {
    // The count of values must equal the count of placeholders: two ? marks with three values
    // throws before anything is bound.
    if (params.size() != sqlite3_bind_parameter_count(m_stmt))
        throw DatabaseError(QStringLiteral("Expected %1 parameters, got %2")
                                .arg(sqlite3_bind_parameter_count(m_stmt))
                                .arg(params.size()));
    // SQLite numbers parameters from 1, so list item 0 binds to the first placeholder.
    for (int i = 0; i < params.size(); ++i)
        bindParameter(m_db, m_stmt, i + 1, params.at(i));
}

// Failures such as a constraint violation or a busy lock come out here as DatabaseError, not as a
// false return.
bool PreparedStatement::step() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw sqliteFailure(m_db);
}

int PreparedStatement::columnCount() const {
    return sqlite3_column_count(m_stmt);
}

// Read once per statement: building the names again for every cell dominated large queries.
QStringList PreparedStatement::columnNames() const {
    QStringList names;
    const int count = columnCount();
    for (int c = 0; c < count; ++c)
        names.append(QString::fromUtf8(sqlite3_column_name(m_stmt, c)));
    return names;
}

// Reads the first names.size() columns by position, so names must come from columnNames on this
// same statement.
Row PreparedStatement::currentRow(const QStringList& names) const {
    Row row;
    for (int c = 0; c < names.size(); ++c)
        row.insert(names.at(c), columnValue(m_stmt, c));
    return row;
}

} // namespace vexlow
