/*
 * Serves canned HTTP answers for tests on a loopback port. accept hooks each new socket, and
 * respond collects the request head until the blank line, looks up the path, writes one reply and
 * closes. Routes and content types are keyed by the same path. Each complete head counts as a
 * request, silent ones included.
 */
#include "feed_server.h"

#include <QTcpSocket>

namespace vexlow::test {
namespace {

// A status without a phrase here still gets a well-formed status line.
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

// Takes the second word of the first line: for "GET /appcast.xml HTTP/1.1" that is /appcast.xml. A
// line with fewer words gives an empty path.
QByteArray requestPath(const QByteArray& head) {
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    return requestLine.size() >= 2 ? requestLine[1] : QByteArray();
}

} // namespace

FeedServer::FeedServer() {
    // No port is given, so the system picks a free one; url reads it back.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, &FeedServer::accept);
}

void FeedServer::answer(const QByteArray& path, const Response& response, const QByteArray& contentType) {
    m_routes.insert(path, response);
    m_contentTypes.insert(path, contentType);
}

QUrl FeedServer::url(const QByteArray& path) const {
    return QUrl(
        QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QString::fromLatin1(path)));
}

void FeedServer::accept() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { respond(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void FeedServer::respond(QTcpSocket* socket) {
    // A head may arrive in pieces, so what has come so far is kept on the socket itself until the
    // blank line completes it.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    if (!head.contains("\r\n\r\n"))
        return;
    ++m_requests;
    const QByteArray path = requestPath(head);
    const Response response = m_routes.value(path, Response{404, "not here", {}, false});
    if (response.silent)
        return;
    QByteArray reply =
        "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) +
        "\r\nContent-Type: " + m_contentTypes.value(path, "text/plain") +
        "\r\nContent-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n";
    if (!response.location.isEmpty())
        reply += "Location: " + response.location + "\r\n";
    socket->write(reply + "\r\n" + response.body);
    socket->disconnectFromHost();
}

QUrl closedPortUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/appcast.xml").arg(port));
}

} // namespace vexlow::test
