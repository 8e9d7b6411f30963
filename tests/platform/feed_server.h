#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace vexlow::test {

// A tiny HTTP/1.1 server on the loopback address that answers fixed responses by path; any other
// path gets 404. A route may also stay silent, to make a client wait.
class FeedServer final : public QObject {
    Q_OBJECT

public:
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray location; // Location header of a redirect
        bool silent = false; // accept the request and never answer
    };

    FeedServer();

    // `contentType` is the Content-Type header of the answer (a charset parameter included).
    void answer(const QByteArray& path, const Response& response,
                const QByteArray& contentType = "application/rss+xml");
    QUrl url(const QByteArray& path) const;
    int requestCount() const { return m_requests; }

private:
    void accept();
    void respond(QTcpSocket* socket);

    QTcpServer m_server;
    QHash<QByteArray, Response> m_routes;
    QHash<QByteArray, QByteArray> m_contentTypes;
    int m_requests = 0;
};

// A loopback address on which nothing listens.
QUrl closedPortUrl();

} // namespace vexlow::test
