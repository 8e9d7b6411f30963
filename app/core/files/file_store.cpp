#include "core/files/file_store.h"

#include "core/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vexlow::file_store {

QString sanitisedFileName(const QString& name) {
    static const QString kUnsafe = QStringLiteral("\\/:*?\"<>|");
    QString safe = name;
    for (QChar& character : safe) {
        if (kUnsafe.contains(character))
            character = QLatin1Char('_');
    }
    return safe;
}

QString storedFileName(const QString& sourcePath, qint64 timeMs) {
    return QString::number(timeMs) + QLatin1Char('_') + sanitisedFileName(QFileInfo(sourcePath).fileName());
}

QString copyInto(const QString& folder, const QString& sourcePath, qint64 timeMs, const FailureTexts& texts) {
    if (!QDir().mkpath(folder))
        throw StateError(texts.folderFailed + folder);
    const QString target = QDir(folder).filePath(storedFileName(sourcePath, timeMs));
    QFile source(sourcePath);
    if (!source.copy(target))
        throw StateError(QString(texts.copyFailed).replace(QStringLiteral("%1"), target) +
                         source.errorString());
    return target;
}

} // namespace vexlow::file_store
