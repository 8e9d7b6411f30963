#include "core/files/photo_store.h"

#include "core/errors.h"
#include "core/files/file_store.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace vexlow {

QString PhotoStore::employeeDirectory(qint64 employeeId) {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/vexlow/employee_photos/") + QString::number(employeeId);
}

QString PhotoStore::storePhoto(qint64 employeeId, const QString& sourcePath, const QDateTime& at) {
    if (!QFileInfo(sourcePath).isFile())
        throw StateError(QStringLiteral("Photo file not found: ") + sourcePath);
    return file_store::copyInto(employeeDirectory(employeeId), sourcePath, at.toMSecsSinceEpoch(),
                                {QStringLiteral("Could not create the photo folder "),
                                 QStringLiteral("Could not copy the photo: ")});
}

} // namespace vexlow
