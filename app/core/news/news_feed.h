#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

namespace vexlow {

// One line of the dashboard's news: the feed's own text, shown as plain text, and the host of the feed it
// came from.
struct NewsItem {
    QString title;
    QString link;
    QString source;
};

namespace news_feed {

inline constexpr int kItemsPerFeed = 4;
inline constexpr int kMaxItems = 8;
// Overrides the built-in feed addresses for one run: addresses separated by spaces.
inline constexpr char kFeedsVariable[] = "VEXLOW_NEWS_FEEDS";

// The first kItemsPerFeed items of an RSS feed or, when the body is no RSS, of an Atom feed: the title and
// the link (Atom: the entry's first link), each with `source`. `charset` is the one the response headers
// name ("utf-8", "iso-8859-1", "us-ascii", ...); empty or unknown leaves it to the document. A body that is
// neither, or is not well-formed before those items, gives none.
QList<NewsItem> parse(const QByteArray& body, const QByteArray& charset, const QString& source);

// The charset parameter of a Content-Type header value, lower case; empty when there is none.
QByteArray charsetOf(const QByteArray& contentType);

// The feeds to read, in order: the addresses in the environment variable when it is set, else the two of
// the build (the government feed, then the business feed).
QList<QUrl> feedAddresses();

} // namespace news_feed
} // namespace vexlow
