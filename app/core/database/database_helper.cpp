#include "core/database/database_helper.h"

#include "core/database/schema_statements.h"

#include <QDir>
#include <QStandardPaths>

namespace vexlow {
namespace {

// Class-wide rather than per instance: closed means "open again on next use".
SqliteConnection& heldConnection() {
    static SqliteConnection connection;
    return connection;
}

// On failure the local connection closes as the exception leaves, so nothing is held.
SqliteConnection openPrepared(const QString& path) {
    SqliteConnection connection = SqliteConnection::open(path);
    prepareSchema(connection);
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
    QDir().mkpath(folder);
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
