/*
 * Tests UpdateClient against a FeedServer on loopback. check sets the feed address, starts a check
 * and processes events until the finished callback fires, while the client's own callback records
 * each outcome it would show. The helpers for redirects and feed outcomes are tested directly.
 */
#include "feed_server.h"
#include "platform/update_client.h"

#include <QNetworkProxy>
#include <QTest>
#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

// Two releases around the running version 1.6.0: only 1.7.0 is newer, so it is the one offered.
const QByteArray kFeed = QByteArrayLiteral(R"(<?xml version="1.0"?>
<rss version="2.0" xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle"><channel>
<item><link>https://orvane.example/vexlow/1.5.9</link><sparkle:version>1.5.9</sparkle:version></item>
<item><link>https://orvane.example/vexlow/1.7.0</link><sparkle:version>1.7.0</sparkle:version></item>
</channel></rss>)");

class UpdateClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Loopback requests must reach the test server, whatever proxy the machine is told to use.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        server.answer("/appcast.xml", {200, kFeed, {}, false});
    }

    // Built with running version 1.6.0 and a callback that records every outcome shown, so tests
    // can count them.
    UpdateClient client{QStringLiteral("1.6.0"),
                        [this](const UpdateCheckOutcome& outcome) { shown.push_back(outcome); }};

    // Checks `feed` and waits until the client says it has finished.
    PlatformResult check(const QUrl& feed) {
        client.setFeedUrl(feed);
        std::optional<PlatformResult> result;
        client.check([&result](PlatformResult finished) { result = finished; });
        // qWaitFor keeps processing events, which the socket and the server both need. After 10
        // seconds the test fails, and a "never finished" failure is returned instead.
        EXPECT_TRUE(QTest::qWaitFor([&result] { return result.has_value(); }, 10000));
        return result.value_or(PlatformResult::failure(QStringLiteral("never finished")));
    }

    FeedServer server;
    std::vector<UpdateCheckOutcome> shown;
};

TEST_F(UpdateClientTest, ANewerReleaseIsOfferedWithItsPage) {
    const PlatformResult result = check(server.url("/appcast.xml"));
    EXPECT_TRUE(result.ok) << result.message.toStdString();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, UpdateCheckOutcome::Kind::UpdateAvailable);
    EXPECT_EQ(shown[0].release->version, QStringLiteral("1.7.0"));
    EXPECT_EQ(shown[0].release->page, QUrl(QStringLiteral("https://orvane.example/vexlow/1.7.0")));
    EXPECT_FALSE(client.isChecking());
}

// A redirect is accepted only between http and https, and never from https down to http; any other
// scheme is refused.
TEST(UpdateRedirectTest, OnlyWebAddressesWithoutADowngrade) {
    const auto url = [](const char* text) { return QUrl(QString::fromLatin1(text)); };
    const struct {
        const char* from;
        const char* to;
        bool safe;
    } cases[] = {
        {"https://a.example/feed", "https://b.example/feed", true},
        {"http://a.example/feed", "https://a.example/feed", true},
        {"http://a.example/feed", "http://a.example/new", true},
        {"https://a.example/feed", "http://a.example/feed", false},
        {"https://a.example/feed", "file:///etc/passwd", false},
        {"http://a.example/feed", "ftp://a.example/feed", false},
    };
    for (const auto& [from, to, safe] : cases)
        EXPECT_EQ(isSafeRedirect(url(from), url(to)), safe) << from << " -> " << to;
}

// 1.10 counts as newer than 1.7.0 because parts compare as numbers, so a running 1.10 is up to
// date.
TEST(UpdateOutcomeTest, TheSameOrANewerRunningVersionIsUpToDate) {
    EXPECT_EQ(outcomeOfFeed(kFeed, QStringLiteral("1.7.0")).kind, UpdateCheckOutcome::Kind::UpToDate);
    EXPECT_EQ(outcomeOfFeed(kFeed, QStringLiteral("1.10")).kind, UpdateCheckOutcome::Kind::UpToDate);
    EXPECT_EQ(outcomeOfFeed(kFeed, QStringLiteral("1.6.9")).kind, UpdateCheckOutcome::Kind::UpdateAvailable);
}

TEST_F(UpdateClientTest, ASafeRedirectIsFollowed) {
    // Two requests are expected: the redirect and the feed it points to. They still yield one
    // shown outcome.
    server.answer("/moved", {302, {}, server.url("/appcast.xml").toEncoded(), false});
    EXPECT_TRUE(check(server.url("/moved")).ok);
    EXPECT_EQ(server.requestCount(), 2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, UpdateCheckOutcome::Kind::UpdateAvailable);
}

// Every way a check can fail must finish with ok false, show exactly one Failed outcome, and give
// the same reason in both. The redirect to a file has no fixed wording because either layer may
// refuse it, and its empty reason matches any message.
TEST_F(UpdateClientTest, ACheckThatCannotBeMadeReportsWhy) {
    server.answer("/broken.xml", {200, "<rss><channel><item>", {}, false});
    server.answer("/empty.xml", {200, "<rss><channel/></rss>", {}, false});
    server.answer("/to-file", {302, {}, "file:///etc/passwd", false});
    server.answer("/silent", {200, {}, {}, true});
    const struct {
        const char* name;
        QUrl feed;
        const char* reason;
    } cases[] = {
        {"missing feed", server.url("/nothing.xml"), "HTTP status 404"},
        {"nothing listening", closedPortUrl(), "refused"},
        {"malformed feed", server.url("/broken.xml"), "could not be read"},
        {"no releases", server.url("/empty.xml"), "lists no versions"},
        {"redirect off the web", server.url("/to-file"), ""}, // refused by the network layer or by the client
        {"no answer", server.url("/silent"), "did not answer within 0.3 seconds"},
        {"not a web address", QUrl(QStringLiteral("file:///tmp/appcast.xml")),
         "not an http or https address"},
    };
    // 300 ms keeps the silent route's wait short, and it is what the message reports as 0.3
    // seconds.
    client.setTimeout(300);
    for (const auto& [name, feed, reason] : cases) {
        // Cleared for each case, so the expected single outcome is counted per check.
        shown.clear();
        const PlatformResult result = check(feed);
        EXPECT_FALSE(result.ok) << name;
        EXPECT_TRUE(result.message.contains(QLatin1String(reason), Qt::CaseInsensitive))
            << name << ": " << result.message.toStdString();
        ASSERT_EQ(shown.size(), 1u) << name;
        EXPECT_EQ(shown[0].kind, UpdateCheckOutcome::Kind::Failed) << name;
        EXPECT_EQ(shown[0].reason, result.message) << name;
    }
}

// A second check asked for during the first starts no new request. Both callbacks fire when the
// one request ends, and only one outcome is shown.
TEST_F(UpdateClientTest, ACheckAskedForWhileOneRunsWaitsForIt) {
    client.setFeedUrl(server.url("/appcast.xml"));
    int finished = 0;
    client.check([&finished](PlatformResult) { ++finished; });
    client.check([&finished](PlatformResult) { ++finished; });
    EXPECT_TRUE(client.isChecking());
    EXPECT_TRUE(QTest::qWaitFor([&finished] { return finished == 2; }, 10000));
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_EQ(shown.size(), 1u);
}

} // namespace
} // namespace vexlow::test
