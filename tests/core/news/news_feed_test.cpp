/*
 * Tests for news_feed::parse, charsetOf and feedAddresses. parse decodes an RSS or Atom body using
 * the charset taken from a Content-Type header, and turns it into NewsItem values that carry a
 * title, a link and the given source. It keeps only the leading items. A malformed or non-feed
 * body gives an empty list, and markup inside a feed comes back as literal text. When the feeds
 * environment variable is set, its whitespace-separated addresses replace the built-in list. rssOf
 * builds RSS bodies of any length, and titlesOf reduces parsed items to titles for comparison.
 */
#include "core/news/news_feed.h"

#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

// The source label passed to every parse call; each returned item is expected to carry it back
// unchanged.
const QString kSource = QStringLiteral("news.example");

QByteArray rssOf(int count, const QByteArray& title = "Story") {
    QByteArray items;
    for (int i = 1; i <= count; ++i)
        items += "<item><title>" + title + ' ' + QByteArray::number(i) +
                 "</title><link>https://news.example/" + QByteArray::number(i) +
                 "</link><pubDate>Mon, 14 Dec 2026 09:00:00 GMT</pubDate></item>";
    // The channel has its own title "Feed" and link, so an item title or link equal to the
    // channel's would show the parser reading the wrong level.
    return R"(<?xml version="1.0" encoding="UTF-8"?><rss version="2.0"><channel><title>Feed</title>)"
           "<link>https://news.example/</link>" +
           items + "</channel></rss>";
}

QStringList titlesOf(const QList<NewsItem>& items) {
    QStringList titles;
    for (const NewsItem& item : items)
        titles.append(item.title);
    return titles;
}

// Twelve items go in and only Story 1 to Story 4 come back, in document order.
TEST(NewsFeedTest, TakesTheFirstFourItemsOfRssOrAtom) {
    const QList<NewsItem> rss = news_feed::parse(rssOf(12), "utf-8", kSource);
    EXPECT_EQ(titlesOf(rss), (QStringList{QStringLiteral("Story 1"), QStringLiteral("Story 2"),
                                          QStringLiteral("Story 3"), QStringLiteral("Story 4")}));
    EXPECT_EQ(rss[0].link, QStringLiteral("https://news.example/1"));
    EXPECT_EQ(rss[0].source, kSource);

    // The first Atom title breaks across a line with indentation and is expected folded to
    // "Pension changes"; of its two links, the rel="alternate" one is the one expected, and the
    // feed-level link must not reach any entry.
    const QByteArray atom = R"(<?xml version="1.0"?><feed xmlns="http://www.w3.org/2005/Atom">
        <title>GOV.UK</title><link href="https://www.gov.uk/search"/>
        <entry><title>Pension
            changes</title><link rel="alternate" href="https://www.gov.uk/a"/><link href="https://www.gov.uk/b"/>
            <updated>2026-12-01T10:00:00Z</updated></entry>
        <entry><title>No link</title></entry>
        </feed>)";
    // No header charset is given, so the body has to decode without one.
    const QList<NewsItem> entries = news_feed::parse(atom, {}, kSource);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].title, QStringLiteral("Pension changes"));
    EXPECT_EQ(entries[0].link, QStringLiteral("https://www.gov.uk/a"));
    // An entry with no link still yields an item, with an empty link rather than being dropped.
    EXPECT_EQ(entries[1].link, QString());
}

// Cases: a truncated item, an HTML page, an empty body, an Atom feed whose first entry is complete
// but whose document is broken, and invalid bytes; each must give nothing, not the entries read
// before the error.
TEST(NewsFeedTest, UnreadableBodiesGiveNothing) {
    const QByteArray cases[] = {
        "<rss><channel><item><title>Cut off",
        "<html><body>Not a feed</body></html>",
        "",
        "<feed><entry><title>a</title></entry><entry><title>b</feed>",
        "\xff\xfe\x00garbage",
    };
    // Streaming the body into the failure message shows which case failed.
    for (const QByteArray& body : cases)
        EXPECT_TRUE(news_feed::parse(body, "utf-8", kSource).isEmpty()) << body.constData();
}

TEST(NewsFeedTest, DecodesTheBodyWithTheCharsetOfTheHeaders) {
    // "Café £5" in Latin-1, while the document claims UTF-8: the header wins.
    const QByteArray latin1 =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss><channel><item><title>Caf\xe9 \xa3"
        "5</title></item></channel></rss>";
    // charsetOf pulls ISO-8859-1 out of the header, and that overrides the UTF-8 declared in the
    // XML prolog, so the bytes E9 and A3 read as é and £.
    EXPECT_EQ(news_feed::parse(latin1, news_feed::charsetOf("text/xml; charset=ISO-8859-1"), kSource)
                  .value(0)
                  .title,
              QStringLiteral("Café £5"));
    const QByteArray utf8 =
        QStringLiteral("<rss><channel><item><title>Café £5</title></item></channel></rss>").toUtf8();
    // The quoted form charset="utf-8" must yield the charset with its quotes removed.
    EXPECT_EQ(news_feed::parse(utf8, news_feed::charsetOf("application/rss+xml;charset=\"utf-8\""), kSource)
                  .value(0)
                  .title,
              QStringLiteral("Café £5"));
    // With no header charset and no prolog, UTF-8 bytes still decode to the same title.
    EXPECT_EQ(news_feed::parse(utf8, {}, kSource).value(0).title, QStringLiteral("Café £5"));
    // A Content-Type with no charset parameter gives an empty array, the same value passed as "no
    // charset" above.
    EXPECT_EQ(news_feed::charsetOf("text/xml"), QByteArray());
}

// The CDATA title holding HTML is returned as its literal characters, and a javascript: link is
// returned as given, so parse neither renders markup nor filters link schemes.
TEST(NewsFeedTest, MarkupInAFeedStaysText) {
    const QByteArray body = R"(<rss><channel><item>
        <title><![CDATA[<img src="http://tracker.example/x.png"><b>Bold</b>]]></title>
        <link>javascript:alert(1)</link></item></channel></rss>)";
    const QList<NewsItem> items = news_feed::parse(body, "utf-8", kSource);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].title, QStringLiteral(R"(<img src="http://tracker.example/x.png"><b>Bold</b>)"));
    EXPECT_EQ(items[0].link, QStringLiteral("javascript:alert(1)"));
}

TEST(NewsFeedTest, TheEnvironmentReplacesTheBuiltInFeeds) {
    // Clearing the variable first exposes the built-in list: two addresses, the first on a gov.uk
    // host.
    qunsetenv(news_feed::kFeedsVariable);
    const QList<QUrl> built = news_feed::feedAddresses();
    ASSERT_EQ(built.size(), 2);
    EXPECT_TRUE(built[0].host().endsWith(QLatin1String("gov.uk")));
    // The value holds two addresses separated by a run of spaces; both come back as URLs in order,
    // and the list is only read, never fetched.
    qputenv(news_feed::kFeedsVariable, "http://127.0.0.1:1/a.xml  http://127.0.0.1:1/b.xml");
    EXPECT_EQ(news_feed::feedAddresses(), (QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:1/a.xml")),
                                                       QUrl(QStringLiteral("http://127.0.0.1:1/b.xml"))}));
    // Unset again so later tests in the same process see the built-in feeds.
    qunsetenv(news_feed::kFeedsVariable);
}

} // namespace
} // namespace vexlow::test
