#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace vexlow::host {

// Keeps Vexlow to one running instance per user: the first start listens on a local socket, a later
// start reaches it there, asks it to come to the front and then quits.
class SingleInstance final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)

public:
    // `serverName` must be the same for every start by one user and differ between users.
    explicit SingleInstance(const QString& serverName, QObject* parent = nullptr);

    // A name derived from the user's application data folder (which lies in their home).
    static QString serverNameForCurrentUser();

    // True when an instance was already running and has been asked to come to the front. Otherwise this
    // one becomes the running instance; a socket left behind by a crashed run is cleared first.
    bool handOverToRunningInstance();

signals:
    // Another start asked this instance to show its window.
    void activationRequested();

private:
    bool reachRunningInstance() const;
    void listen();
    void acceptConnections();

    QString m_serverName;
    QLocalServer m_server;
};

} // namespace vexlow::host
