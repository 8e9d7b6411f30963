/*
 * Provides the file moves a restore needs: an atomic rename over an existing file, moving a
 * database together with its SQLite side files, owner-only temporary files beside a path, and
 * unused dated names for kept copies. Every failure is raised as InvalidArgumentError.
 */
#include "core/data_management/file_replacement.h"

#include "core/errors.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

namespace vexlow {
namespace {

// Goes through UTF-16, so non-ASCII paths never pass through the local 8-bit encoding.
std::filesystem::path nativePath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

void moveFile(const QString& from, const QString& to) {
    QFile file(from);
    if (!file.rename(to))
        throw InvalidArgumentError(
            QStringLiteral("Could not rename %1 to %2: %3").arg(from, to, file.errorString()));
}

} // namespace

void replaceFile(const QString& source, const QString& target) {
    // QFile::rename refuses an existing target; std::filesystem::rename replaces it atomically (rename(2),
    // MoveFileEx with MOVEFILE_REPLACE_EXISTING).
    std::error_code error;
    std::filesystem::rename(nativePath(source), nativePath(target), error);
    if (error)
        throw InvalidArgumentError(QString::fromLocal8Bit(error.message().c_str()));
}

// The main file is moved first, so if that rename fails nothing has moved. Side files that do not
// exist are skipped.
void moveDatabaseFiles(const QString& databasePath, const QString& keptPath) {
    moveFile(databasePath, keptPath);
    for (const char* suffix : kSqliteSideFileSuffixes) {
        const QString sideFile = databasePath + QLatin1String(suffix);
        if (QFile::exists(sideFile))
            moveFile(sideFile, keptPath + QLatin1String(suffix));
    }
}

QString createTemporaryBeside(const QString& path, const QString& pattern) {
    QTemporaryFile file(path + pattern);
    if (!file.open())
        throw InvalidArgumentError(file.errorString());
    // Without this, the file would be deleted when `file` goes out of scope, before the caller can
    // use the name.
    file.setAutoRemove(false);
    return file.fileName();
}

QString freeDatedSiblingPath(const QString& path, const QString& label) {
    const QString base = path + QLatin1Char('.') + label + QLatin1Char('-') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = base;
    // Names have one-second resolution. If base is taken, base-2 is tried, then base-3, until one
    // does not exist.
    for (int n = 2; QFile::exists(candidate); ++n)
        candidate = base + QLatin1Char('-') + QString::number(n);
    return candidate;
}

bool isSameExistingFile(const QString& first, const QString& second) {
    // A missing file has an empty canonical path, so two missing paths would otherwise compare as
    // the same file.
    const QString canonicalFirst = QFileInfo(first).canonicalFilePath();
    return !canonicalFirst.isEmpty() && canonicalFirst == QFileInfo(second).canonicalFilePath();
}

} // namespace vexlow
