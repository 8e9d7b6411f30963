#pragma once

#include "core/database/schema_migrations.h"
#include "core/database/sqlite_connection.h"

#include <QString>

namespace vexlow {

// Owner of the process's one connection to "vexlow.db". The connection is opened (and the file
// created or upgraded) on first use and held until closeDatabase(); a failed open holds nothing,
// so the next call tries again.
class DatabaseHelper {
public:
    static DatabaseHelper& instance();

    // Opens on first use (or the first use after closeDatabase); throws DatabaseOpenError (a DatabaseError)
    // when the file cannot be opened or brought to the current schema, leaving the file as it was.
    SqliteConnection& database();
    void closeDatabase();
    // QStandardPaths::AppDataLocation (created when missing) + "/vexlow.db", unless useDatabaseFile
    // chose another file.
    QString getDatabasePath() const;
    // Closes the current connection; the next database() opens (creating or upgrading) `path`. An empty
    // path returns to the default file.
    void useDatabaseFile(const QString& path);

    static void createSicknessTable(SqliteConnection& connection);

private:
    DatabaseHelper() = default;
    QString m_databaseFile;
};

} // namespace vexlow
