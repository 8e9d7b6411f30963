#pragma once

#include "platform/platform_services.h"

namespace vexlow {

// The real services on a desktop: the system's default handlers through QDesktopServices.
class DesktopPlatformServices final : public PlatformServices {
public:
    PlatformResult openUrl(const QUrl& url) override;
    PlatformResult openFile(const QString& path) override;
    void setUpdateFeedUrl(const QUrl& feed) override;
    void checkForUpdates(std::function<void(PlatformResult)> finished) override;
    PlatformResult printPdf(const QString& path) override;
    PlatformResult sharePdf(const QString& path) override;

    const QUrl& updateFeedUrl() const { return m_updateFeed; }

private:
    QUrl m_updateFeed;
};

} // namespace vexlow
