/*
 * Performs one HTTP GET within limits on redirects, size and time, and reports a single GetOutcome
 * through the done callback. Redirects are checked by hand, and the download is aborted once it
 * passes maxBytes. A single-shot timer bounds the whole request. Each cut records its reason
 * first, and the resulting abort ends in finishReply, which turns the reply into the outcome.
 */
#include "platform/limited_get.h"

#include "platform/appcast_feed.h"

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <utility>

namespace vexlow {

// A redirect must land on an http(s) address with a host and may not go from https down to http; a
// move from http up to https is allowed.
bool isSafeRedirect(const QUrl& from, const QUrl& to) {
    const bool downgrade = from.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
                           to.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0;
    return !webLinkOnly(to).isEmpty() && !downgrade;
}

LimitedGet::LimitedGet(QNetworkAccessManager& network, const QUrl& url, const GetLimits& limits, Done done,
                       QObject* parent)
    : QObject(parent), m_limits(limits), m_done(std::move(done)) {
    if (webLinkOnly(url).isEmpty()) {
        // Reported from the event loop, as every other outcome is, so the caller never hears back in
        // the middle of starting the request.
        QMetaObject::invokeMethod(
            this,
            [this] {
                report({GetOutcome::Failure::NotWebAddress, 0, {}, {}, {}});
            },
            Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    // With this policy Qt follows a redirect only after redirectAllowed is emitted on the reply,
    // which allowRedirectIfSafe does for each accepted hop.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(m_limits.maxRedirects);
    if (!m_limits.userAgent.isEmpty())
        request.setRawHeader("User-Agent", m_limits.userAgent);
    m_reply = network.get(request);
    connect(m_reply, &QNetworkReply::redirected, this, &LimitedGet::allowRedirectIfSafe);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &LimitedGet::guardSize);
    connect(m_reply, &QNetworkReply::finished, this, &LimitedGet::finishReply);
    m_deadline = new QTimer(this);
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, [this] { cutShort(GetOutcome::Failure::TimedOut); });
    // The timer covers the whole request, redirects included, not each hop separately.
    m_deadline->start(m_limits.timeoutMs);
}

LimitedGet::~LimitedGet() {
    if (m_reply) {
        // Nobody is left to hear how it ended.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void LimitedGet::allowRedirectIfSafe(const QUrl& target) {
    const QUrl from = m_reply->url();
    // A relative redirect target is resolved against the reply's current address before it is
    // checked.
    const QUrl to = from.resolved(target);
    if (!isSafeRedirect(from, to)) {
        cutShort(GetOutcome::Failure::UnsafeRedirect, to.toString());
        return;
    }
    emit m_reply->redirectAllowed();
}

void LimitedGet::guardSize(qint64 received) {
    if (received > m_limits.maxBytes)
        cutShort(GetOutcome::Failure::TooLarge);
}

void LimitedGet::cutShort(GetOutcome::Failure why, const QString& detail) {
    // Only the first reason is kept, so a timeout after a size cut does not replace it; once the
    // reply has finished, nothing happens.
    if (!m_reply || m_cutShort != GetOutcome::Failure::None)
        return;
    m_cutShort = why;
    m_cutDetail = detail;
    m_reply->abort();
}

void LimitedGet::finishReply() {
    m_deadline->stop();
    QNetworkReply* reply = m_reply;
    // m_reply is cleared before reporting so a later cutShort or the destructor leaves the
    // finished reply alone; deleteLater keeps it readable for outcomeOf.
    m_reply = nullptr;
    reply->deleteLater();
    report(outcomeOf(*reply));
}

GetOutcome LimitedGet::outcomeOf(QNetworkReply& reply) const {
    GetOutcome outcome;
    outcome.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_cutShort != GetOutcome::Failure::None) {
        outcome.failure = m_cutShort;
        outcome.detail = m_cutDetail;
    } else if (reply.error() != QNetworkReply::NoError && outcome.status < 400) {
        outcome.failure = GetOutcome::Failure::Network;
        outcome.detail = reply.errorString();
    } else if (outcome.status != 200) {
        outcome.failure = GetOutcome::Failure::Status;
    } else {
        outcome.body = reply.readAll();
        outcome.contentType = reply.rawHeader("Content-Type");
    }
    return outcome;
}

void LimitedGet::report(const GetOutcome& outcome) {
    // std::exchange empties m_done before calling it, so the callback runs at most once.
    if (m_done)
        std::exchange(m_done, {})(outcome);
}

} // namespace vexlow
