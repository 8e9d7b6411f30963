/*
 * Builds the ordered pair of library paths to try from the executable's folder; the second path is
 * normalised with cleanPath.
 */
#include "app_library_location.h"

#include <QDir>

namespace vexlow::host {

QStringList applicationLibraryCandidates(const QString& executableDir) {
    const QDir dir(executableDir);
    return {dir.filePath(QStringLiteral("data/app")),
            QDir::cleanPath(dir.filePath(QStringLiteral(VEXLOW_APP_LIBDIR_FROM_BINDIR "/app")))};
}

} // namespace vexlow::host
