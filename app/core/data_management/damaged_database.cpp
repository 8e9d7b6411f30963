/*
 * Closes the application's database, then renames its file and companions to a free dated name
 * marked damaged, returning that name, or an empty one when no file exists.
 */
#include "core/data_management/damaged_database.h"

#include "core/data_management/file_replacement.h"
#include "core/database/database_helper.h"

#include <QFile>

namespace vexlow {

QString setAsideDamagedDatabase() {
    DatabaseHelper& helper = DatabaseHelper::instance();
    helper.closeDatabase();
    const QString databasePath = helper.getDatabasePath();
    if (!QFile::exists(databasePath))
        return {};
    const QString keptPath = freeDatedSiblingPath(databasePath, QStringLiteral("damaged"));
    moveDatabaseFiles(databasePath, keptPath);
    return keptPath;
}

} // namespace vexlow
