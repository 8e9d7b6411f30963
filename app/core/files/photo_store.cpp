#include "core/files/photo_store.h"

#include "core/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace vexlow {

QString PhotoStore::employeeDirectory(qint64 employeeId) {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/vexlow/employee_photos/") + QString::number(employeeId);
}

QString PhotoStore::storedFileName(const QString& sourcePath, const QDateTime& at) {
    QString name = QFileInfo(sourcePath).fileName();
    for (const QChar unsafe : QStringLiteral("\\/:*?\"<>|"))
        name.replace(unsafe, QLatin1Char('_'));
    return QString::number(at.toMSecsSinceEpoch()) + QLatin1Char('_') + name;
}

QString PhotoStore::storePhoto(qint64 employeeId, const QString& sourcePath, const QDateTime& at) {
    if (!QFileInfo(sourcePath).isFile())
        throw StateError(QStringLiteral("Photo file not found: ") + sourcePath);
    const QString directory = employeeDirectory(employeeId);
    if (!QDir().mkpath(directory))
        throw StateError(QStringLiteral("Could not create the photo folder ") + directory);
    const QString storedPath = directory + QLatin1Char('/') + storedFileName(sourcePath, at);
    QFile source(sourcePath);
    if (!source.copy(storedPath))
        throw StateError(QStringLiteral("Could not copy the photo: ") + source.errorString());
    return storedPath;
}

} // namespace vexlow
