#include "platform/desktop_platform_services.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace vexlow {

PlatformResult DesktopPlatformServices::openUrl(const QUrl& url) {
    if (!url.isValid())
        return PlatformResult::failure(QStringLiteral("Invalid address: %1").arg(url.toString()));
    if (!QDesktopServices::openUrl(url))
        return PlatformResult::failure(QStringLiteral("No application could open %1").arg(url.toString()));
    return PlatformResult::success();
}

PlatformResult DesktopPlatformServices::openFile(const QString& path) {
    if (!QFileInfo::exists(path))
        return PlatformResult::failure(QStringLiteral("File not found: %1").arg(path));
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return PlatformResult::failure(QStringLiteral("No application is set up to open %1").arg(path));
    return PlatformResult::success();
}

void DesktopPlatformServices::setUpdateFeedUrl(const QUrl& feed) { m_updateFeed = feed; }

void DesktopPlatformServices::checkForUpdates(std::function<void(PlatformResult)> finished) {
    finished(PlatformResult::failure(QStringLiteral("Update checks are not available in this build")));
}

PlatformResult DesktopPlatformServices::printPdf(const QString& path) { return openFile(path); }

PlatformResult DesktopPlatformServices::sharePdf(const QString& path) { return openFile(path); }

} // namespace vexlow
