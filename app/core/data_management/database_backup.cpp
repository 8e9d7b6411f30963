#include "core/data_management/database_backup.h"

#include "core/data_management/database_file_check.h"
#include "core/data_management/file_replacement.h"
#include "core/database/database_helper.h"
#include "core/errors.h"
#include "core/files/private_files.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <sqlite3.h>
#include <system_error>

namespace vexlow {
namespace {

constexpr qint64 kCopyChunk = 1 << 20;
// Pages per backup step: small enough for steady progress, large enough to cost nothing.
constexpr int kPagesPerStep = 256;

// An empty owner-only file (QTemporaryFile creates 0600) whose name the caller takes over.
QString createTemporaryBeside(const QString& path, const QString& pattern) {
    QTemporaryFile file(path + pattern);
    if (!file.open())
        throw InvalidArgumentError(file.errorString());
    file.setAutoRemove(false);
    return file.fileName();
}

// SQLite's online backup: the copy is one consistent state of the database even while it stays open (a
// write by another connection between steps makes SQLite start the copy again).
void copyDatabaseInto(const QString& sourcePath, const QString& targetPath,
                      const ProgressCallback& progress) {
    SqliteConnection source = SqliteConnection::open(sourcePath);
    SqliteConnection target = SqliteConnection::open(targetPath);
    sqlite3_backup* backup = sqlite3_backup_init(target.handle(), "main", source.handle(), "main");
    if (!backup)
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(target.handle())));
    int stepped = SQLITE_OK;
    while (stepped == SQLITE_OK || stepped == SQLITE_BUSY || stepped == SQLITE_LOCKED) {
        stepped = sqlite3_backup_step(backup, kPagesPerStep);
        const int total = sqlite3_backup_pagecount(backup);
        reportProgress(progress, QStringLiteral("Copying the database"),
                       total - sqlite3_backup_remaining(backup), total);
        if (stepped == SQLITE_BUSY || stepped == SQLITE_LOCKED)
            sqlite3_sleep(10);
    }
    const int finished = sqlite3_backup_finish(backup);
    // backup_finish leaves the error of the whole copy on the destination connection.
    if (stepped != SQLITE_DONE || finished != SQLITE_OK)
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(target.handle())));
    target.close();
}

void copyFileInto(const QString& sourcePath, const QString& targetPath, const ProgressCallback& progress) {
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        throw InvalidArgumentError(QStringLiteral("The file cannot be read: %1").arg(source.errorString()));
    QFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw InvalidArgumentError(target.errorString());
    const qint64 total = source.size();
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kCopyChunk);
        if (source.error() != QFileDevice::NoError)
            throw InvalidArgumentError(
                QStringLiteral("The file cannot be read: %1").arg(source.errorString()));
        if (target.write(chunk) != chunk.size())
            throw InvalidArgumentError(target.errorString());
        reportProgress(progress, QStringLiteral("Copying the backup"), source.pos(), total);
    }
    if (!target.flush())
        throw InvalidArgumentError(target.errorString());
}

// A second name for the current file is instant and cannot leave half a copy; where the volume has no
// hard links the file is copied under a temporary name and renamed, so the safety copy is whole or absent.
void keepCopy(const QString& databasePath, const QString& safetyPath) {
    std::error_code error;
    std::filesystem::create_hard_link(std::filesystem::path(databasePath.toStdU16String()),
                                      std::filesystem::path(safetyPath.toStdU16String()), error);
    if (!error)
        return;
    const QString partial = safetyPath + QStringLiteral(".partial");
    QFile::remove(partial);
    private_files::copyFile(databasePath, partial);
    replaceFile(partial, safetyPath);
}

QString keepSafetyCopy(const QString& databasePath) {
    if (!QFile::exists(databasePath))
        return {};
    const QString safetyPath = freeDatedSiblingPath(databasePath, QStringLiteral("before-restore"));
    try {
        keepCopy(databasePath, safetyPath);
    } catch (const VexlowError& error) {
        throw InvalidArgumentError(
            QStringLiteral("Could not keep a copy of the current data: %1").arg(error.message()));
    }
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
        copyDatabaseInto(databasePath, temporary, progress);
        replaceFile(temporary, targetPath);
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
}

QString DatabaseBackup::restoreFrom(const QString& backupPath, const ProgressCallback& progress) {
    const QString staged = stageRestore(backupPath, DatabaseHelper::instance().getDatabasePath(), progress);
    reportProgress(progress, QStringLiteral("Replacing the data"));
    return installRestore(staged);
}

QString DatabaseBackup::stageRestore(const QString& backupPath, const QString& databasePath,
                                     const ProgressCallback& progress) {
    requireSqliteFile(backupPath);
    // The check runs on the very bytes that will be installed, in a private copy no journal sits beside.
    const QString staged = createTemporaryBeside(databasePath, QStringLiteral(".restore-XXXXXX"));
    try {
        copyFileInto(backupPath, staged, progress);
        reportProgress(progress, QStringLiteral("Checking the backup"));
        requireVexlowDatabaseFile(staged);
    } catch (...) {
        discardRestore(staged);
        throw;
    }
    return staged;
}

QString DatabaseBackup::installRestore(const QString& stagedPath) {
    DatabaseHelper& helper = DatabaseHelper::instance();
    const QString databasePath = helper.getDatabasePath();
    try {
        helper.closeDatabase();
        // The copy exists before the file changes, so a crash in between loses nothing.
        const QString safetyPath = keepSafetyCopy(databasePath);
        removeStaleSideFiles(databasePath);
        replaceFile(stagedPath, databasePath);
        return safetyPath;
    } catch (...) {
        discardRestore(stagedPath);
        throw;
    }
}

void DatabaseBackup::discardRestore(const QString& stagedPath) {
    QFile::remove(stagedPath);
}

} // namespace vexlow
