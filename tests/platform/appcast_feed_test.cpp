/*
 * Tests parseAppcast, newestRelease and compareVersions. Each feed case is parsed, and its error
 * state and release count are checked. The newest release, chosen by version comparison, is
 * checked for its version, display version and page. Cases cover versions given as elements or as
 * enclosure attributes, items without a version, malformed or non-feed input, and refused links.
 */
#include "platform/appcast_feed.h"

#include <gtest/gtest.h>
#include <ostream>

namespace vexlow {
namespace {

// Wraps item markup in an RSS channel that declares the sparkle prefix, so each case supplies only
// its items.
QByteArray appcast(const char* items) {
    return QByteArrayLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle">
<channel><title>Vexlow</title>)") +
           QByteArray(items) + QByteArrayLiteral("</channel></rss>");
}

// One feed and what it must give: ok is whether parsing succeeds and releases is the count kept;
// the three newest fields are compared only when releases is above zero.
struct ParseCase {
    const char* name;
    QByteArray xml;
    bool ok;
    int releases;
    QString newestVersion;
    QString newestDisplay;
    QString newestPage;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ParseCase& parseCase, std::ostream* out) {
    *out << parseCase.name;
}

class ParseAppcastTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseAppcastTest, FindsTheReleasesAndTheNewest) {
    const ParseCase& c = GetParam();
    const AppcastFeed feed = parseAppcast(c.xml);
    EXPECT_EQ(feed.ok(), c.ok) << feed.error.toStdString();
    ASSERT_EQ(feed.releases.size(), c.releases);
    const std::optional<AppcastRelease> newest = newestRelease(feed.releases);
    // The test requires newestRelease to return a value exactly when the list is non-empty; cases
    // with no releases stop here.
    ASSERT_EQ(newest.has_value(), c.releases > 0);
    if (!newest)
        return;
    EXPECT_EQ(newest->version, c.newestVersion);
    EXPECT_EQ(newest->displayVersion, c.newestDisplay);
    EXPECT_EQ(newest->page.toString(), c.newestPage);
}

// Case names become the test names. In the second case the item with no version is dropped, and
// 1.10.0 beats 1.9.2 because parts compare as numbers. A malformed feed keeps no releases even
// though its first item was complete. A refused link leaves the page empty unless the enclosure
// gives a web download.
INSTANTIATE_TEST_SUITE_P(
    Feeds, ParseAppcastTest,
    ::testing::Values(
        ParseCase{"ElementVersionsAndReleasePage", appcast(R"(<item><title>Vexlow 1.6.1</title>
                      <link>https://orvane.example/vexlow/1.6.1</link>
                      <sparkle:version>1.6.1.42</sparkle:version>
                      <sparkle:shortVersionString>1.6.1</sparkle:shortVersionString>
                      <enclosure url="https://orvane.example/Vexlow-1.6.1.exe" length="10"/></item>)"),
                  true, 1, QStringLiteral("1.6.1.42"), QStringLiteral("1.6.1"),
                  QStringLiteral("https://orvane.example/vexlow/1.6.1")},
        ParseCase{"EnclosureAttributesOfSeveralItems",
                  appcast(R"(<item><enclosure url="https://o.example/1.5.0" sparkle:version="1.5.0"/></item>
                      <item><enclosure url="https://o.example/1.10.0" sparkle:version="1.10.0"
                                       sparkle:shortVersionString="1.10"/></item>
                      <item><enclosure url="https://o.example/1.9.2" sparkle:version="1.9.2"/></item>
                      <item><title>No version at all</title></item>)"),
                  true, 3, QStringLiteral("1.10.0"), QStringLiteral("1.10"),
                  QStringLiteral("https://o.example/1.10.0")},
        ParseCase{"NoItems", appcast(""), true, 0, {}, {}, {}},
        ParseCase{"MalformedXmlGivesNoPartialList",
                  appcast(R"(<item><sparkle:version>2.0.0</sparkle:version></item><item><title>cut)"),
                  false,
                  0,
                  {},
                  {},
                  {}},
        ParseCase{"UndeclaredPrefix",
                  QByteArrayLiteral("<rss><channel><item><sparkle:version>2.0</sparkle:version>"
                                    "</item></channel></rss>"),
                  false,
                  0,
                  {},
                  {},
                  {}},
        ParseCase{"NotXmlAtAll", QByteArrayLiteral("<html>502 Bad Gateway"), false, 0, {}, {}, {}},
        ParseCase{"NonWebLinksAreRefused",
                  appcast(R"(<item><link>javascript:alert(1)</link><sparkle:version>1.7.0</sparkle:version>
                      <enclosure url="file:///etc/passwd"/></item>)"),
                  true, 1, QStringLiteral("1.7.0"), QStringLiteral("1.7.0"), QString()},
        ParseCase{"AWebDownloadStandsInForARefusedPage", appcast(R"(<item><link>ftp://o.example/notes</link>
                      <enclosure url="http://o.example/Vexlow-1.7.exe" sparkle:version="1.7"/></item>)"),
                  true, 1, QStringLiteral("1.7"), QStringLiteral("1.7"),
                  QStringLiteral("http://o.example/Vexlow-1.7.exe")}),
    [](const ::testing::TestParamInfo<ParseCase>& param) { return std::string(param.param.name); });

// Each pair is compared both ways. The expected orders treat missing parts like zero (1.6 equals
// 1.6.0), ignore leading zeros, a leading v and a trailing suffix, and still order numbers too
// long for 64 bits.
TEST(CompareVersionsTest, ComparesNumberByNumber) {
    const struct {
        const char* left;
        const char* right;
        int order;
    } cases[] = {
        {"1.6.0", "1.6.1", -1},
        {"1.10.0", "1.6.0", 1},
        {"1.6", "1.6.0", 0},
        {"1.5.9", "1.6.0", -1},
        {"1.6.0", "1.6.0", 0},
        {"2", "1.99.99", 1},
        {"v1.7", "1.6.0", 1},
        {"1.6.0.1", "1.6.0", 1},
        {"01.06", "1.6", 0},
        {"1.6.0-beta", "1.6.0", 0},
        {"100000000000000000001", "99999999999999999999", 1},
    };
    for (const auto& [left, right, order] : cases) {
        const QString l = QString::fromLatin1(left);
        const QString r = QString::fromLatin1(right);
        // compareVersions may return any negative or positive value, so only its sign is checked;
        // swapping the arguments must flip it.
        const auto sign = [](int value) { return (value > 0) - (value < 0); };
        EXPECT_EQ(sign(compareVersions(l, r)), order) << left << " vs " << right;
        EXPECT_EQ(sign(compareVersions(r, l)), -order) << right << " vs " << left;
    }
}

} // namespace
} // namespace vexlow
