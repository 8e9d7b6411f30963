/*
 * Desktop implementation of the platform services. URLs and files are handed to the system's
 * default handlers via QDesktopServices. Update checks run through an owned UpdateClient that
 * reports to the update dialog. printPdf and sharePdf neither print nor share themselves; both
 * open the PDF in its default application.
 */
#include "platform/desktop_platform_services.h"

#include "core/build_config.h"
#include "platform/update_client.h"
#include "platform/update_dialog.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace vexlow {

// The update client is given the running build's version. Its outcome callback shows the dialog,
// whose page link is routed back through openUrl, so an invalid or unopenable page is reported the
// same way as any other URL.
DesktopPlatformServices::DesktopPlatformServices()
    : m_updates(std::make_unique<UpdateClient>(
          QString::fromUtf8(build::kVersion), [this](const UpdateCheckOutcome& outcome) {
              showUpdateDialog(outcome, [this](const QUrl& page) { return openUrl(page); });
          })) {}

DesktopPlatformServices::~DesktopPlatformServices() = default;

PlatformResult DesktopPlatformServices::openUrl(const QUrl& url) {
    if (!url.isValid())
        return PlatformResult::failure(QStringLiteral("Invalid address: %1").arg(url.toString()));
    if (!QDesktopServices::openUrl(url))
        return PlatformResult::failure(QStringLiteral("No application could open %1").arg(url.toString()));
    return PlatformResult::success();
}

PlatformResult DesktopPlatformServices::openFile(const QString& path) {
    // A missing file is reported as not found before any handler is asked to open it.
    if (!QFileInfo::exists(path))
        return PlatformResult::failure(QStringLiteral("File not found: %1").arg(path));
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return PlatformResult::failure(QStringLiteral("No application is set up to open %1").arg(path));
    return PlatformResult::success();
}

void DesktopPlatformServices::setUpdateFeedUrl(const QUrl& feed) {
    m_updates->setFeedUrl(feed);
}

const QUrl& DesktopPlatformServices::updateFeedUrl() const {
    return m_updates->feedUrl();
}

void DesktopPlatformServices::checkForUpdates(std::function<void(PlatformResult)> finished) {
    m_updates->check(std::move(finished));
}

PlatformResult DesktopPlatformServices::printPdf(const QString& path) {
    return openFile(path);
}

PlatformResult DesktopPlatformServices::sharePdf(const QString& path) {
    return openFile(path);
}

} // namespace vexlow
