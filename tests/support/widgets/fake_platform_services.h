#pragma once

#include "platform/platform_services.h"

#include <QStringList>
#include <functional>
#include <utility>

namespace vexlow::test {

// Records what the application asked the platform to do; answers with `nextResult`.
class FakePlatformServices final : public PlatformServices {
public:
    PlatformResult openUrl(const QUrl& url) override { return record(url.toString()); }
    PlatformResult openFile(const QString& path) override { return record(path); }
    void setUpdateFeedUrl(const QUrl& feed) override { updateFeed = feed; }
    // Records the check and leaves it running until the test calls finishUpdateCheck.
    void checkForUpdates(std::function<void(PlatformResult)> finished) override {
        requests.append(QStringLiteral("update"));
        pendingUpdateCheck = std::move(finished);
    }
    PlatformResult printPdf(const QString& path) override { return record(path); }
    PlatformResult sharePdf(const QString& path) override { return record(path); }

    // Ends the running update check with `result`, as the client would.
    void finishUpdateCheck(const PlatformResult& result = PlatformResult::success()) {
        if (auto finished = std::exchange(pendingUpdateCheck, {}))
            finished(result);
    }

    QStringList requests;
    std::function<void(PlatformResult)> pendingUpdateCheck;
    QUrl updateFeed;
    PlatformResult nextResult = PlatformResult::success();

private:
    PlatformResult record(const QString& what) {
        requests.append(what);
        return nextResult;
    }
};

} // namespace vexlow::test
