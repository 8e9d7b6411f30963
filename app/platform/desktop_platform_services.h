#pragma once

#include "platform/platform_services.h"

#include <memory>

namespace vexlow {

class UpdateClient;

// The real services on a desktop: the system's default handlers through QDesktopServices and the
// software-update client with its own dialog. Create it after the QApplication.
class DesktopPlatformServices final : public PlatformServices {
public:
    DesktopPlatformServices();
    ~DesktopPlatformServices() override;

    PlatformResult openUrl(const QUrl& url) override;
    PlatformResult openFile(const QString& path) override;
    void setUpdateFeedUrl(const QUrl& feed) override;
    void checkForUpdates(std::function<void(PlatformResult)> finished) override;
    PlatformResult printPdf(const QString& path) override;
    PlatformResult sharePdf(const QString& path) override;

    const QUrl& updateFeedUrl() const;

private:
    std::unique_ptr<UpdateClient> m_updates;
};

} // namespace vexlow
