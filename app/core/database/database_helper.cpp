#include "core/database/database_helper.h"

#include "core/database/database_open_error.h"
#include "core/database/schema_statements.h"
#include "core/files/private_files.h"

#include <QDir>
#include <QStandardPaths>
#include <sqlite3.h>

namespace vexlow {
namespace {

// Class-wide rather than per instance: closed means "open again on next use".
SqliteConnection& heldConnection() {
    static SqliteConnection connection;
    return connection;
}

// What a failure of one open step means. SQLite's own code outranks the step: a lock held elsewhere is a
// busy file at any step, and only SQLite's "not a database" or "malformed" marks the file as unreadable.
DatabaseOpenError::Reason failureReason(DatabaseOpenError::Reason step, const DatabaseError& error) {
    using Reason = DatabaseOpenError::Reason;
    if (error.isBusy())
        return Reason::Busy;
    if (error.sqliteCode() == SQLITE_NOTADB || error.sqliteCode() == SQLITE_CORRUPT)
        return Reason::NotADatabase;
    return step == Reason::NotADatabase ? Reason::CannotOpen : step;
}

// Runs one step of the open sequence, naming the step that failed so the caller can tell the user why.
template <typename Step> void openStep(DatabaseOpenError::Reason reason, const QString& path, Step step) {
    try {
        step();
    } catch (const DatabaseError& error) {
        throw DatabaseOpenError(failureReason(reason, error), path, error.message());
    }
}

// On failure the local connection closes as the exception leaves, so nothing is held. Reading the schema
// table first tells a file SQLite cannot read apart from one whose upgrade fails; neither is written to.
SqliteConnection openPrepared(const QString& path) {
    SqliteConnection connection;
    openStep(DatabaseOpenError::Reason::CannotOpen, path, [&] { connection = SqliteConnection::open(path); });
    openStep(DatabaseOpenError::Reason::NotADatabase, path,
             [&] { connection.query(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")); });
    openStep(DatabaseOpenError::Reason::MigrationFailed, path, [&] { prepareSchema(connection); });
    return connection;
}

} // namespace

DatabaseHelper& DatabaseHelper::instance() {
    static DatabaseHelper helper;
    return helper;
}

SqliteConnection& DatabaseHelper::database() {
    SqliteConnection& connection = heldConnection();
    if (!connection.isOpen())
        connection = openPrepared(getDatabasePath());
    return connection;
}

void DatabaseHelper::closeDatabase() {
    heldConnection().close();
}

QString DatabaseHelper::getDatabasePath() const {
    if (!m_databaseFile.isEmpty())
        return m_databaseFile;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    private_files::makeFolder(folder);
    return QDir(folder).filePath(QStringLiteral("vexlow.db"));
}

void DatabaseHelper::useDatabaseFile(const QString& path) {
    closeDatabase();
    m_databaseFile = path;
}

void DatabaseHelper::createSicknessTable(SqliteConnection& connection) {
    connection.executeScript(schema::createSicknessTableScript());
}

} // namespace vexlow
