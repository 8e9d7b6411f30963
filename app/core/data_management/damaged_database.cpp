#include "core/data_management/damaged_database.h"

#include "core/data_management/file_replacement.h"
#include "core/database/database_helper.h"
#include "core/errors.h"

#include <QFile>

namespace vexlow {
namespace {

// QFile::rename refuses an existing target, so nothing already kept beside the database is overwritten.
void moveFile(const QString& from, const QString& to) {
    QFile file(from);
    if (!file.rename(to))
        throw InvalidArgumentError(
            QStringLiteral("Could not rename %1 to %2: %3").arg(from, to, file.errorString()));
}

} // namespace

QString setAsideDamagedDatabase() {
    DatabaseHelper& helper = DatabaseHelper::instance();
    helper.closeDatabase();
    const QString databasePath = helper.getDatabasePath();
    if (!QFile::exists(databasePath))
        return {};
    const QString keptPath = freeDatedSiblingPath(databasePath, QStringLiteral("damaged"));
    moveFile(databasePath, keptPath);
    for (const char* suffix : kSqliteSideFileSuffixes) {
        const QString sideFile = databasePath + QLatin1String(suffix);
        if (QFile::exists(sideFile))
            moveFile(sideFile, keptPath + QLatin1String(suffix));
    }
    return keptPath;
}

} // namespace vexlow
