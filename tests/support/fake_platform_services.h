/*
 * A test double for PlatformServices. Each open, print, share and update call appends its URL
 * text, path or the word "update" to requests and answers with whatever nextResult holds at that
 * moment. A test sets nextResult before acting and reads requests afterwards. The update check
 * calls its callback at once, before returning. The feed setter only keeps the URL.
 */
#pragma once

#include "platform/platform_services.h"

#include <QStringList>

namespace vexlow::test {

// Records what the application asked the platform to do; answers with `nextResult`.
class FakePlatformServices final : public PlatformServices {
public:
    PlatformResult openUrl(const QUrl& url) override { return record(url.toString()); }
    PlatformResult openFile(const QString& path) override { return record(path); }
    void setUpdateFeedUrl(const QUrl& feed) override { updateFeed = feed; }
    void checkForUpdates(std::function<void(PlatformResult)> finished) override { finished(record(QStringLiteral("update"))); }
    PlatformResult printPdf(const QString& path) override { return record(path); }
    PlatformResult sharePdf(const QString& path) override { return record(path); }

    QStringList requests;
    QUrl updateFeed;
    PlatformResult nextResult = PlatformResult::success();

private:
    PlatformResult record(const QString& what) {
        requests.append(what);
        return nextResult;
    }
};

} // namespace vexlow::test
