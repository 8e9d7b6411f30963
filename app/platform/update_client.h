#pragma once

#include "platform/appcast_feed.h"
#include "platform/limited_get.h"
#include "platform/platform_services.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

class QNetworkAccessManager;

namespace vexlow {

// What a check found out, for the person who asked.
struct UpdateCheckOutcome {
    enum class Kind { UpToDate, UpdateAvailable, Failed };

    Kind kind = Kind::Failed;
    QString runningVersion;
    std::optional<AppcastRelease> release; // the newest release the feed offers, when it was read
    QString reason;                        // why the check failed
};

// Shows an outcome; the desktop shows the update dialog, tests record what would be shown.
using UpdatePresenter = std::function<void(const UpdateCheckOutcome&)>;

// The software-update client: fetches the appcast feed over http(s), finds its newest release,
// compares it with the running version and hands the outcome to its presenter.
class UpdateClient final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdateClient)

public:
    static constexpr int kDefaultTimeoutMs = 15000;
    static constexpr qint64 kMaxFeedBytes = 2 * 1024 * 1024;
    static constexpr int kMaxRedirects = 5;

    UpdateClient(QString runningVersion, UpdatePresenter presenter, QObject* parent = nullptr);
    ~UpdateClient() override;

    void setFeedUrl(const QUrl& feed) { m_feed = feed; }
    const QUrl& feedUrl() const { return m_feed; }
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    bool isChecking() const { return m_get != nullptr; }

    // Checks at once, presents the outcome, then calls `finished`: success when the feed was read
    // (whether or not there is a newer version), else a failure with the reason. A call while a check
    // is running waits for that check instead of starting another.
    void check(std::function<void(PlatformResult)> finished);

private:
    void start();
    UpdateCheckOutcome outcomeOf(const GetOutcome& got) const;
    UpdateCheckOutcome failed(const QString& reason) const;
    void complete(const UpdateCheckOutcome& outcome);

    QString m_runningVersion;
    UpdatePresenter m_presenter;
    QUrl m_feed;
    int m_timeoutMs = kDefaultTimeoutMs;
    QNetworkAccessManager* m_network = nullptr;
    LimitedGet* m_get = nullptr;
    std::vector<std::function<void(PlatformResult)>> m_waiting;
};

// The outcome of a feed that was fetched: newer, up to date, or why it is of no use.
UpdateCheckOutcome outcomeOfFeed(const QByteArray& xml, const QString& runningVersion);

} // namespace vexlow
