#include "single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QUuid>
#include <algorithm>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace vexlow::host {
namespace {

// A name of its own per test, so runs in parallel or a user's real instance never meet.
QString uniqueServerName() {
    return QStringLiteral("vexlow-test-") + QUuid::createUuid().toString(QUuid::Id128).left(16);
}

TEST(SingleInstanceTest, SecondStartHandsOverAndTheFirstIsAskedToComeToTheFront) {
    const QString name = uniqueServerName();
    SingleInstance first(name);
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    ASSERT_FALSE(first.handOverToRunningInstance());

    SingleInstance second(name);
    EXPECT_TRUE(second.handOverToRunningInstance());
    EXPECT_TRUE(activations.wait(2000));
    EXPECT_EQ(activations.count(), 1);

    // The first keeps answering: a third start hands over too.
    EXPECT_TRUE(SingleInstance(name).handOverToRunningInstance());
    EXPECT_TRUE(activations.wait(2000));
}

TEST(SingleInstanceTest, NameIsFreedWhenTheRunningInstanceEnds) {
    const QString name = uniqueServerName();
    {
        SingleInstance first(name);
        ASSERT_FALSE(first.handOverToRunningInstance());
    }
    SingleInstance next(name);
    EXPECT_FALSE(next.handOverToRunningInstance());
    QLocalSocket probe;
    probe.connectToServer(name);
    EXPECT_TRUE(probe.waitForConnected(2000)) << "the next start does not listen";
}

TEST(SingleInstanceTest, DerivedNameIsStableAndUsableAsASocketName) {
    const QString name = SingleInstance::serverNameForCurrentUser();
    EXPECT_EQ(name, SingleInstance::serverNameForCurrentUser());
    EXPECT_TRUE(name.startsWith(QStringLiteral("vexlow-")));
    EXPECT_FALSE(name.contains(QLatin1Char('/')));
}

#ifdef Q_OS_UNIX
// A process killed while running leaves its socket file with no one listening (named pipes on Windows
// vanish with their process, so only Unix has this case).
void leaveStaleSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    ASSERT_LT(static_cast<size_t>(bytes.size()), sizeof(address.sun_path));
    std::copy(bytes.begin(), bytes.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

TEST(SingleInstanceTest, StaleSocketFromACrashedRunDoesNotBlockAStart) {
    const QString name = uniqueServerName();
    const QString path = QDir(QDir::tempPath()).filePath(name);
    leaveStaleSocket(path);
    ASSERT_TRUE(QFileInfo(path).exists());

    SingleInstance start(name);
    QSignalSpy activations(&start, &SingleInstance::activationRequested);
    EXPECT_FALSE(start.handOverToRunningInstance());
    EXPECT_TRUE(SingleInstance(name).handOverToRunningInstance())
        << "the start after the crash does not listen";
    EXPECT_TRUE(activations.wait(2000));
}
#endif

} // namespace
} // namespace vexlow::host
