#include "core/data_management/database_restore.h"

#include "core/data_management/database_file_check.h"
#include "core/data_management/file_replacement.h"
#include "core/data_management/online_copy.h"
#include "core/database/database_helper.h"
#include "core/database/schema_migrations.h"
#include "core/errors.h"

#include <QFile>
#include <sqlite3.h>

namespace vexlow {
namespace {

constexpr qint64 kCopyChunk = 1 << 20;
// A commit by another connection between the safety copy and the restore's lock starts both again; a
// file that changes every time is in use.
constexpr int kAttempts = 3;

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

void bringUpToDate(const QString& path) {
    SqliteConnection connection = SqliteConnection::open(path);
    try {
        prepareSchema(connection);
    } catch (const DatabaseError& error) {
        throw InvalidArgumentError(
            QStringLiteral("The backup could not be brought up to date for this version of Vexlow: %1")
                .arg(error.message()));
    }
}

// The backup's bytes in a private file beside the database, checked and at the current schema version,
// so the live file goes from the old data to usable restored data in one step. The check runs on the
// very bytes that will be installed, in a copy no journal sits beside; the backup itself is only read.
QString stageCheckedCopy(const QString& backupPath, const QString& databasePath,
                         const ProgressCallback& progress) {
    requireSqliteFile(backupPath);
    const QString staged = createTemporaryBeside(databasePath, QStringLiteral(".restore-XXXXXX"));
    try {
        copyFileInto(backupPath, staged, progress);
        reportProgress(progress, QStringLiteral("Checking the backup"));
        requireVexlowDatabaseFile(staged);
        bringUpToDate(staged);
    } catch (...) {
        QFile::remove(staged);
        throw;
    }
    return staged;
}

struct SafetyCopy {
    QString path;
    unsigned seenVersion; // the live connection's data version right after the copy
};

// Copied under a temporary name and then renamed, so a file under the safety copy's name is always whole.
SafetyCopy keepSafetyCopy(SqliteConnection& live, const QString& databasePath,
                          const ProgressCallback& progress) {
    const QString temporary = createTemporaryBeside(databasePath, QStringLiteral(".keep-XXXXXX"));
    try {
        {
            SqliteConnection copy = SqliteConnection::open(temporary);
            OnlineCopy(copy, live).run(QStringLiteral("Keeping a copy of the current data"), progress);
        }
        const unsigned seenVersion = dataVersion(live);
        const QString safetyPath = freeDatedSiblingPath(databasePath, QStringLiteral("before-restore"));
        replaceFile(temporary, safetyPath);
        return {safetyPath, seenVersion};
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
}

// The safety copy, then the restore once the live file is locked, provided nothing changed it in between.
QString writeIntoLiveFile(const QString& stagedPath, const QString& databasePath,
                          const ProgressCallback& progress, int busyTimeoutMs) {
    SqliteConnection live = SqliteConnection::open(databasePath, busyTimeoutMs);
    SqliteConnection staged = SqliteConnection::open(stagedPath, busyTimeoutMs);
    for (int attempt = 1;; ++attempt) {
        const SafetyCopy safety = keepSafetyCopy(live, databasePath, progress);
        try {
            OnlineCopy restore(live, staged);
            restore.lockTarget();
            if (dataVersion(live) == safety.seenVersion) {
                restore.run(QStringLiteral("Replacing the data"), progress);
                return safety.path;
            }
        } catch (...) {
            QFile::remove(safety.path);
            throw;
        }
        // Another connection committed after the copy; the lock is released and nothing was written.
        QFile::remove(safety.path);
        if (attempt == kAttempts)
            throw DatabaseError(kDatabaseBusyMessage, SQLITE_BUSY);
    }
}

bool isNotADatabase(const DatabaseError& error) {
    return error.sqliteCode() == SQLITE_NOTADB || error.sqliteCode() == SQLITE_CORRUPT;
}

QString installCheckedCopy(const QString& stagedPath, const QString& databasePath,
                           const ProgressCallback& progress, int busyTimeoutMs) {
    if (!QFile::exists(databasePath)) {
        replaceFile(stagedPath, databasePath);
        return {};
    }
    try {
        return writeIntoLiveFile(stagedPath, databasePath, progress, busyTimeoutMs);
    } catch (const DatabaseError& error) {
        if (!isNotADatabase(error))
            throw;
    }
    // SQLite cannot write into a file it cannot read, and no program can be using it as a database.
    reportProgress(progress, QStringLiteral("Replacing the data"));
    const QString keptPath = freeDatedSiblingPath(databasePath, QStringLiteral("before-restore"));
    moveDatabaseFiles(databasePath, keptPath);
    replaceFile(stagedPath, databasePath);
    return keptPath;
}

} // namespace

QString DatabaseRestore::restoreFrom(const QString& backupPath, const ProgressCallback& progress) {
    return restoreFile(backupPath, DatabaseHelper::instance().getDatabasePath(), progress);
}

QString DatabaseRestore::restoreFile(const QString& backupPath, const QString& databasePath,
                                     const ProgressCallback& progress, int busyTimeoutMs) {
    const QString staged = stageCheckedCopy(backupPath, databasePath, progress);
    try {
        const QString safetyPath = installCheckedCopy(staged, databasePath, progress, busyTimeoutMs);
        QFile::remove(staged);
        return safetyPath;
    } catch (...) {
        QFile::remove(staged);
        throw;
    }
}

} // namespace vexlow
