#include "core/data_management/database_backup.h"

#include "core/data_management/file_replacement.h"
#include "core/data_management/online_copy.h"
#include "core/database/database_helper.h"
#include "core/errors.h"

#include <QFile>

namespace vexlow {

void DatabaseBackup::backupTo(const QString& targetPath, const ProgressCallback& progress) {
    DatabaseHelper& helper = DatabaseHelper::instance();
    helper.database(); // a database never opened yet is created first, as every screen would
    backupFile(helper.getDatabasePath(), targetPath, progress);
}

void DatabaseBackup::backupFile(const QString& databasePath, const QString& targetPath,
                                const ProgressCallback& progress) {
    // Renaming over the open file would leave the connection writing to a file nobody will read again.
    if (isSameExistingFile(targetPath, databasePath))
        throw InvalidArgumentError(QStringLiteral("Choose another file: this is the database in use."));
    const QString temporary = createTemporaryBeside(targetPath, QStringLiteral(".XXXXXX"));
    try {
        {
            SqliteConnection source = SqliteConnection::open(databasePath);
            SqliteConnection target = SqliteConnection::open(temporary);
            OnlineCopy(target, source).run(QStringLiteral("Copying the database"), progress);
        }
        replaceFile(temporary, targetPath);
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
}

} // namespace vexlow
