#include "single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QtDebug>

namespace vexlow::host {
namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kStartLockTimeoutMs = 5000;

} // namespace

SingleInstance::SingleInstance(const QString& serverName, QObject* parent)
    : QObject(parent), m_serverName(serverName) {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

QString SingleInstance::serverNameForCurrentUser() {
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QByteArray digest = QCryptographicHash::hash(dataFolder.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("vexlow-") + QString::fromLatin1(digest.toHex().left(16));
}

bool SingleInstance::handOverToRunningInstance() {
    // Two starts at the same moment would otherwise both find no one listening and both listen.
    QLockFile startLock(QDir(QDir::tempPath()).filePath(m_serverName + QStringLiteral(".lock")));
    if (!startLock.tryLock(kStartLockTimeoutMs))
        qWarning() << "single instance: start lock not taken:" << startLock.error();
    if (reachRunningInstance())
        return true;
    listen();
    return false;
}

bool SingleInstance::reachRunningInstance() const {
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::listen() {
    // No one answered, so a socket under this name belongs to a run that ended without removing it.
    QLocalServer::removeServer(m_serverName);
    // Failing to listen must not stop the start; the user then merely may open a second window.
    if (!m_server.listen(m_serverName))
        qWarning() << "single instance: cannot listen:" << m_server.errorString();
}

void SingleInstance::acceptConnections() {
    // Being reached is the whole request; nothing is read from the other start.
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        socket->deleteLater();
        emit activationRequested();
    }
}

} // namespace vexlow::host
