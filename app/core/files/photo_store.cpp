/*
 * Copies employee photos into owner-only folders under the application data location, either
 * directly or in two steps: a staged copy made early, then a rename into the employee's folder.
 * Both routes end with the name storePhoto gives, built from the source's file name and the given
 * time.
 */
#include "core/files/photo_store.h"

#include "core/errors.h"
#include "core/files/file_store.h"
#include "core/files/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace vexlow {

namespace {

const file_store::FailureTexts kFailureTexts{QStringLiteral("Could not create the photo folder "),
                                             QStringLiteral("Could not copy the photo: ")};

QString photosRoot() {
    // The trailing slash lets employeeDirectory and the staging folder be formed by plain
    // concatenation.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/vexlow/employee_photos/");
}

// Checked first, so a missing source is reported as not found rather than as a failed copy.
void requireFile(const QString& sourcePath) {
    if (!QFileInfo(sourcePath).isFile())
        throw StateError(QStringLiteral("Photo file not found: ") + sourcePath);
}

} // namespace

QString PhotoStore::employeeDirectory(qint64 employeeId) {
    return photosRoot() + QString::number(employeeId);
}

QString PhotoStore::storePhoto(qint64 employeeId, const QString& sourcePath, const QDateTime& at) {
    requireFile(sourcePath);
    return file_store::copyInto(employeeDirectory(employeeId), sourcePath, at.toMSecsSinceEpoch(),
                                kFailureTexts);
}

QString PhotoStore::stagePhoto(const QString& sourcePath) {
    requireFile(sourcePath);
    // Staging sits beside the employee folders, on the same disk, so placing a staged copy is a rename.
    return file_store::copyInto(photosRoot() + QStringLiteral("staging"), sourcePath,
                                QDateTime::currentMSecsSinceEpoch(), kFailureTexts);
}

QString PhotoStore::placeStagedPhoto(qint64 employeeId, const QString& stagedPath, const QString& sourcePath,
                                     const QDateTime& at) {
    const QString folder = employeeDirectory(employeeId);
    if (!private_files::makeFolder(folder))
        throw StateError(kFailureTexts.folderFailed + folder);
    const QString target =
        QDir(folder).filePath(file_store::storedFileName(sourcePath, at.toMSecsSinceEpoch()));
    QFile staged(stagedPath);
    // The rename fails, and nothing moves, when the target name is already taken or the staged
    // file is gone.
    if (!staged.rename(target))
        throw StateError(QString(kFailureTexts.copyFailed).replace(QStringLiteral("%1"), target) +
                         staged.errorString());
    return target;
}

} // namespace vexlow
