#include "platform/update_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <utility>

namespace vexlow {

bool isSafeRedirect(const QUrl& from, const QUrl& to) {
    const bool downgrade = from.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
                           to.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0;
    return !webLinkOnly(to).isEmpty() && !downgrade;
}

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
    outcome.kind = compareVersions(outcome.release->version, runningVersion) > 0
                       ? UpdateCheckOutcome::Kind::UpdateAvailable
                       : UpdateCheckOutcome::Kind::UpToDate;
    return outcome;
}

UpdateClient::UpdateClient(QString runningVersion, UpdatePresenter presenter, QObject* parent)
    : QObject(parent), m_runningVersion(std::move(runningVersion)), m_presenter(std::move(presenter)) {}

UpdateClient::~UpdateClient() {
    if (m_reply) {
        // Nobody is left to hear how it ended.
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void UpdateClient::check(std::function<void(PlatformResult)> finished) {
    m_waiting.push_back(std::move(finished));
    if (!m_reply)
        start();
}

void UpdateClient::start() {
    if (webLinkOnly(m_feed).isEmpty()) {
        complete(failed(QStringLiteral("The update feed address is not an http or https address.")));
        return;
    }
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(m_feed);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setTransferTimeout(m_timeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Vexlow/") + m_runningVersion);
    m_abortReason.clear();
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::redirected, this, &UpdateClient::allowRedirectIfSafe);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &UpdateClient::guardSize);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateClient::finishReply);
}

void UpdateClient::allowRedirectIfSafe(const QUrl& target) {
    const QUrl from = m_reply->url();
    const QUrl to = from.resolved(target);
    if (!isSafeRedirect(from, to)) {
        m_abortReason =
            QStringLiteral("The update feed redirected to an address that is not allowed: ") + to.toString();
        m_reply->abort();
        return;
    }
    emit m_reply->redirectAllowed();
}

void UpdateClient::guardSize(qint64 received) {
    if (received <= kMaxFeedBytes || !m_abortReason.isEmpty())
        return;
    m_abortReason = QStringLiteral("The update feed is larger than an update feed can be.");
    m_reply->abort();
}

void UpdateClient::finishReply() {
    QNetworkReply* reply = std::exchange(m_reply, nullptr);
    reply->deleteLater();
    complete(outcomeOf(*reply));
}

UpdateCheckOutcome UpdateClient::outcomeOf(QNetworkReply& reply) const {
    if (!m_abortReason.isEmpty())
        return failed(m_abortReason);
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return failed(
            QStringLiteral("The update server did not answer within %1 seconds.").arg(m_timeoutMs / 1000.0));
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() != QNetworkReply::NoError && status < 400)
        return failed(reply.errorString());
    if (status != 200)
        return failed(QStringLiteral("The update server answered with HTTP status %1.").arg(status));
    return outcomeOfFeed(reply.readAll(), m_runningVersion);
}

UpdateCheckOutcome UpdateClient::failed(const QString& reason) const {
    UpdateCheckOutcome outcome;
    outcome.runningVersion = m_runningVersion;
    outcome.reason = reason;
    return outcome;
}

void UpdateClient::complete(const UpdateCheckOutcome& outcome) {
    if (m_presenter)
        m_presenter(outcome);
    const PlatformResult result = outcome.kind == UpdateCheckOutcome::Kind::Failed
                                      ? PlatformResult::failure(outcome.reason)
                                      : PlatformResult::success();
    for (const auto& finished : std::exchange(m_waiting, {}))
        if (finished)
            finished(result);
}

} // namespace vexlow
