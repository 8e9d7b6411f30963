/*
 * Places logo copies in a folder under the user's documents through the shared file store, with
 * its own wording for a folder that cannot be made.
 */
#include "core/files/company_logo.h"

#include "core/files/file_store.h"

#include <QStandardPaths>

namespace vexlow {

QString companyLogoFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
           QStringLiteral("/vexlow/company_logos");
}

QString copyLogoIntoDocuments(const QString& sourcePath, qint64 timeMs) {
    return file_store::copyInto(companyLogoFolder(), sourcePath, timeMs,
                                {QStringLiteral("Could not create the folder "), QString()});
}

} // namespace vexlow
