#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QTimer;

namespace vexlow {

// How far one GET of a feed may go.
struct GetLimits {
    int timeoutMs = 15000;             // the whole transfer, first byte to last
    qint64 maxBytes = 2 * 1024 * 1024; // a larger body is not read to the end
    int maxRedirects = 5;              // each one only to http(s) and never from https down to http
    QByteArray userAgent;
};

// What a GET came to: the body of a 200 answer, or why there is none.
struct GetOutcome {
    enum class Failure { None, NotWebAddress, UnsafeRedirect, TooLarge, TimedOut, Network, Status };

    Failure failure = Failure::None;
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    QString detail; // the network's message, or the refused redirect target

    bool ok() const { return failure == Failure::None; }
};

// Whether a feed request may follow a redirect from `from` to `to`: only to http(s), never from https
// down to plain http.
bool isSafeRedirect(const QUrl& from, const QUrl& to);

// One HTTP GET of a feed within its limits. `done` runs once, on the thread of `network`, unless the
// request is deleted first (deleting it aborts the transfer and nothing is reported).
class LimitedGet final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LimitedGet)

public:
    using Done = std::function<void(const GetOutcome&)>;

    // Starts at once; the request belongs to `parent`. An address that is not http(s) fails at once.
    LimitedGet(QNetworkAccessManager& network, const QUrl& url, const GetLimits& limits, Done done,
               QObject* parent);
    ~LimitedGet() override;

private:
    void allowRedirectIfSafe(const QUrl& target);
    void guardSize(qint64 received);
    void cutShort(GetOutcome::Failure why, const QString& detail = {});
    void finishReply();
    GetOutcome outcomeOf(QNetworkReply& reply) const;
    void report(const GetOutcome& outcome);

    GetLimits m_limits;
    Done m_done;
    // Guarded: the network manager may go first and take its replies with it.
    QPointer<QNetworkReply> m_reply;
    QTimer* m_deadline = nullptr;
    GetOutcome::Failure m_cutShort = GetOutcome::Failure::None; // set when this request ended the transfer
    QString m_cutDetail;
};

} // namespace vexlow
