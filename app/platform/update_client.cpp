/*
 * Fetches the update feed through a LimitedGet, turns either the fetched XML or the fetch's
 * failure into an UpdateCheckOutcome, shows it through the presenter and then answers every
 * waiting caller. check queues its callback and starts a request only when none is running, so
 * overlapping checks share one fetch and one outcome. The request's done callback clears m_get
 * before completing, so isChecking is false while the presenter and callbacks run. The network
 * manager is made on the first check and belongs to the client.
 */
#include "platform/update_client.h"

#include <QNetworkAccessManager>
#include <utility>

namespace vexlow {

// Starts as Failed, the default kind, and returns early with a reason when the feed cannot be
// parsed or lists no release; only a found release sets a kind.
UpdateCheckOutcome outcomeOfFeed(const QByteArray& xml, const QString& runningVersion) {
    UpdateCheckOutcome outcome;
    outcome.runningVersion = runningVersion;
    const AppcastFeed feed = parseAppcast(xml);
    if (!feed.ok()) {
        outcome.reason = QStringLiteral("The update feed could not be read: ") + feed.error;
        return outcome;
    }
    outcome.release = newestRelease(feed.releases);
    if (!outcome.release) {
        outcome.reason = QStringLiteral("The update feed lists no versions.");
        return outcome;
    }
    // Only a strictly greater feed version counts as an update; a feed whose newest version equals
    // or trails the running one reports UpToDate.
    outcome.kind = compareVersions(outcome.release->version, runningVersion) > 0
                       ? UpdateCheckOutcome::Kind::UpdateAvailable
                       : UpdateCheckOutcome::Kind::UpToDate;
    return outcome;
}

UpdateClient::UpdateClient(QString runningVersion, UpdatePresenter presenter, QObject* parent)
    : QObject(parent), m_runningVersion(std::move(runningVersion)), m_presenter(std::move(presenter)) {}

UpdateClient::~UpdateClient() = default;

void UpdateClient::check(std::function<void(PlatformResult)> finished) {
    // The callback is queued before deciding whether to start, so a call during a running check is
    // answered by that check's outcome.
    m_waiting.push_back(std::move(finished));
    if (!m_get)
        start();
}

void UpdateClient::start() {
    // Parented to the client, so it lives exactly as long as the client and is reused by later
    // checks.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    GetLimits limits;
    limits.timeoutMs = m_timeoutMs;
    limits.maxBytes = kMaxFeedBytes;
    limits.maxRedirects = kMaxRedirects;
    // The timeout follows setTimeout; the byte and redirect limits are the class constants.
    limits.userAgent = QByteArray("Vexlow/") + m_runningVersion.toUtf8();
    // The request is parented to the client, so destroying the client deletes it, which aborts the
    // transfer without a report.
    m_get = new LimitedGet(
        *m_network, m_feed, limits,
        [this](const GetOutcome& got) {
            // Cleared before complete so a check made from a finished callback starts a new
            // request; deleteLater because this runs inside the request's own callback.
            std::exchange(m_get, nullptr)->deleteLater();
            complete(outcomeOf(got));
        },
        this);
}

UpdateCheckOutcome UpdateClient::outcomeOf(const GetOutcome& got) const {
    switch (got.failure) {
    case GetOutcome::Failure::None:
        // Only a successful fetch reaches the feed parser; every other branch builds a Failed
        // outcome with no release.
        return outcomeOfFeed(got.body, m_runningVersion);
    case GetOutcome::Failure::NotWebAddress:
        return failed(QStringLiteral("The update feed address is not an http or https address."));
    case GetOutcome::Failure::UnsafeRedirect:
        return failed(QStringLiteral("The update feed redirected to an address that is not allowed: ") +
                      got.detail);
    case GetOutcome::Failure::TooLarge:
        return failed(QStringLiteral("The update feed is larger than an update feed can be."));
    case GetOutcome::Failure::TimedOut:
        return failed(
            QStringLiteral("The update server did not answer within %1 seconds.").arg(m_timeoutMs / 1000.0));
    case GetOutcome::Failure::Network:
        // Passes the network's own message through unchanged.
        return failed(got.detail);
    case GetOutcome::Failure::Status:
        break;
    }
    // Status breaks out of the switch to land here, with the HTTP status of the answer.
    return failed(QStringLiteral("The update server answered with HTTP status %1.").arg(got.status));
}

UpdateCheckOutcome UpdateClient::failed(const QString& reason) const {
    UpdateCheckOutcome outcome;
    outcome.runningVersion = m_runningVersion;
    outcome.reason = reason;
    return outcome;
}

void UpdateClient::complete(const UpdateCheckOutcome& outcome) {
    // The presenter sees the outcome before any caller is told.
    if (m_presenter)
        m_presenter(outcome);
    // Success means the feed was read: both UpToDate and UpdateAvailable give success, only Failed
    // carries the reason.
    const PlatformResult result = outcome.kind == UpdateCheckOutcome::Kind::Failed
                                      ? PlatformResult::failure(outcome.reason)
                                      : PlatformResult::success();
    // The list is swapped for an empty one before the loop, so a callback that calls check queues
    // into a fresh list; empty callbacks are skipped.
    for (const auto& finished : std::exchange(m_waiting, {}))
        if (finished)
            finished(result);
}

} // namespace vexlow
