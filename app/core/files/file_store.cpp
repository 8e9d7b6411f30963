/*
 * Builds the time-stamped, sanitised name every stored copy gets, and copies a file into a private
 * folder under that name, turning low-level failures into StateError worded by each caller.
 */
#include "core/files/file_store.h"

#include "core/errors.h"
#include "core/files/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vexlow::file_store {

QString sanitisedFileName(const QString& name) {
    static const QString kUnsafe = QStringLiteral("\\/:*?\"<>|");
    QString safe = name;
    // Only the nine listed characters change; the length and all other characters stay, so
    // "a:b?.txt" becomes "a_b_.txt".
    for (QChar& character : safe) {
        if (kUnsafe.contains(character))
            character = QLatin1Char('_');
    }
    return safe;
}

QString storedFileName(const QString& sourcePath, qint64 timeMs) {
    return QString::number(timeMs) + QLatin1Char('_') + sanitisedFileName(QFileInfo(sourcePath).fileName());
}

QString copyInto(const QString& folder, const QString& sourcePath, qint64 timeMs, const FailureTexts& texts,
                 const ProgressCallback& progress) {
    if (!private_files::makeFolder(folder))
        throw StateError(texts.folderFailed + folder);
    const QString target = QDir(folder).filePath(storedFileName(sourcePath, timeMs));
    try {
        private_files::copyFile(sourcePath, target, progress,
                                QStringLiteral("Copying ") + QFileInfo(sourcePath).fileName());
    } catch (const InvalidArgumentError& error) {
        throw StateError(QString(texts.copyFailed).replace(QStringLiteral("%1"), target) + error.message());
    }
    return target;
}

} // namespace vexlow::file_store
