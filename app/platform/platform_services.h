#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace vexlow {

// What happened when the platform was asked to do something; `message` explains a failure.
struct PlatformResult {
    bool ok = true;
    QString message;
    static PlatformResult success() { return {}; }
    static PlatformResult failure(const QString& why) { return {false, why}; }
};

// The native services the host hands to the application. Tests hand in fakes.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // Opens an http(s) or mailto address with the system's default handler.
    virtual PlatformResult openUrl(const QUrl& url) = 0;
    // Opens a local file with the system's default application.
    virtual PlatformResult openFile(const QString& path) = 0;

    // Software-update client: remembers the appcast feed address; checkForUpdates checks at once,
    // shows the client's own windows and calls `finished` with the outcome.
    virtual void setUpdateFeedUrl(const QUrl& feed) = 0;
    virtual void checkForUpdates(std::function<void(PlatformResult)> finished) = 0;

    // Prints or shares a PDF document that has been written to `path`.
    virtual PlatformResult printPdf(const QString& path) = 0;
    virtual PlatformResult sharePdf(const QString& path) = 0;
};

} // namespace vexlow
