#include "core/files/company_logo.h"

#include "core/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace vexlow {

QString companyLogoFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
           QStringLiteral("/vexlow/company_logos");
}

QString sanitisedLogoFileName(const QString& fileName) {
    static const QString unsafe = QStringLiteral("\\/:*?\"<>|");
    QString safe = fileName;
    for (QChar& character : safe)
        if (unsafe.contains(character))
            character = QLatin1Char('_');
    return safe;
}

QString copyLogoIntoDocuments(const QString& sourcePath, qint64 timeMs) {
    const QString folder = companyLogoFolder();
    if (!QDir().mkpath(folder))
        throw StateError(QStringLiteral("Could not create the folder ") + folder);
    const QString target = folder + QLatin1Char('/') + QString::number(timeMs) + QLatin1Char('_') +
                           sanitisedLogoFileName(QFileInfo(sourcePath).fileName());
    QFile source(sourcePath);
    if (!source.copy(target))
        throw StateError(source.errorString());
    return target;
}

} // namespace vexlow
