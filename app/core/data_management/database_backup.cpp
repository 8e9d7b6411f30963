#include "core/data_management/database_backup.h"

#include "core/data_management/database_file_check.h"
#include "core/data_management/file_replacement.h"
#include "core/database/database_helper.h"
#include "core/errors.h"

#include <QFile>
#include <QTemporaryFile>
#include <sqlite3.h>

namespace vexlow {
namespace {

constexpr qint64 kCopyChunk = 1 << 20;

// An empty file beside `target`, removed again when the caller does not take it over.
void createBeside(QTemporaryFile& file) {
    if (!file.open())
        throw InvalidArgumentError(file.errorString());
    file.close();
}

// SQLite's online backup: the copy is one consistent state of the database even while it stays open.
void copyDatabaseInto(sqlite3* source, const QString& targetPath) {
    SqliteConnection target = SqliteConnection::open(targetPath);
    sqlite3_backup* backup = sqlite3_backup_init(target.handle(), "main", source, "main");
    if (!backup)
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(target.handle())));
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    // backup_finish leaves the error of the whole copy on the destination connection.
    if (stepped != SQLITE_DONE || finished != SQLITE_OK)
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(target.handle())));
    target.close();
}

void copyFileInto(const QString& sourcePath, QTemporaryFile& target) {
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        throw InvalidArgumentError(QStringLiteral("The file cannot be read: %1").arg(source.errorString()));
    if (!target.open())
        throw InvalidArgumentError(target.errorString());
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kCopyChunk);
        if (source.error() != QFileDevice::NoError)
            throw InvalidArgumentError(
                QStringLiteral("The file cannot be read: %1").arg(source.errorString()));
        if (target.write(chunk) != chunk.size())
            throw InvalidArgumentError(target.errorString());
    }
    if (!target.flush())
        throw InvalidArgumentError(target.errorString());
    target.close();
}

QString keepSafetyCopy(const QString& databasePath) {
    if (!QFile::exists(databasePath))
        return {};
    const QString safetyPath = freeDatedSiblingPath(databasePath, QStringLiteral("before-restore"));
    QFile current(databasePath);
    if (!current.copy(safetyPath))
        throw InvalidArgumentError(
            QStringLiteral("Could not keep a copy of the current data: %1").arg(current.errorString()));
    return safetyPath;
}

// A journal or WAL left beside the database belongs to the file being replaced; SQLite would apply it to
// the restored file on the next open and damage it.
void removeStaleSideFiles(const QString& databasePath) {
    for (const char* suffix : kSqliteSideFileSuffixes) {
        QFile sideFile(databasePath + QLatin1String(suffix));
        if (sideFile.exists() && !sideFile.remove())
            throw InvalidArgumentError(
                QStringLiteral("Could not remove %1: %2").arg(sideFile.fileName(), sideFile.errorString()));
    }
}

} // namespace

void DatabaseBackup::backupTo(const QString& targetPath) {
    DatabaseHelper& helper = DatabaseHelper::instance();
    // Renaming over the open file would leave the connection writing to a file nobody will read again.
    if (isSameExistingFile(targetPath, helper.getDatabasePath()))
        throw InvalidArgumentError(QStringLiteral("Choose another file: this is the database in use."));
    sqlite3* source = helper.database().handle();
    QTemporaryFile temporary(targetPath + QStringLiteral(".XXXXXX"));
    createBeside(temporary);
    copyDatabaseInto(source, temporary.fileName());
    replaceFile(temporary.fileName(), targetPath);
    temporary.setAutoRemove(false);
}

QString DatabaseBackup::restoreFrom(const QString& backupPath) {
    DatabaseHelper& helper = DatabaseHelper::instance();
    const QString databasePath = helper.getDatabasePath();
    requireSqliteFile(backupPath);
    // The check runs on the very bytes that will be installed, in a private copy no journal sits beside.
    QTemporaryFile candidate(databasePath + QStringLiteral(".restore-XXXXXX"));
    copyFileInto(backupPath, candidate);
    requireVexlowDatabaseFile(candidate.fileName());

    helper.closeDatabase();
    const QString safetyPath = keepSafetyCopy(databasePath);
    removeStaleSideFiles(databasePath);
    replaceFile(candidate.fileName(), databasePath);
    candidate.setAutoRemove(false);
    return safetyPath;
}

} // namespace vexlow
