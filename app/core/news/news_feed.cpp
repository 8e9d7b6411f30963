/*
 * Turns a downloaded feed body into dashboard news items, and chooses which feeds to download.
 * parse decodes the body when the server's charset is a known one. It then tries an RSS reading
 * and, only when that gives no items, an Atom reading on a fresh reader over the same input. Each
 * reading stops after kItemsPerFeed items and discards everything on an XML error. charsetOf takes
 * the charset from a Content-Type header for parse, and feedAddresses lists the feed URLs.
 */
#include "core/news/news_feed.h"

#include "core/build_config.h"

#include <QXmlStreamReader>
#include <optional>

namespace vexlow::news_feed {
namespace {

// The body as text in the charset the server named. Anything else is left to the XML reader, which follows
// the document's own declaration and byte-order mark.
std::optional<QString> decoded(const QByteArray& body, const QByteArray& charset) {
    // Names are compared exactly, so "UTF-8" matches only because charsetOf lower-cases the value
    // first.
    if (charset == "utf-8" || charset == "utf8")
        return QString::fromUtf8(body);
    if (charset == "iso-8859-1" || charset == "latin1" || charset == "latin-1" || charset == "us-ascii" ||
        charset == "ascii")
        return QString::fromLatin1(body);
    // With no decoded text, start hands the raw bytes to the reader instead.
    return std::nullopt;
}

void start(QXmlStreamReader& reader, const QByteArray& body, const std::optional<QString>& text) {
    if (text)
        reader.addData(*text);
    else
        reader.addData(body);
}

// Titles spread over several lines in the feed read as one line on screen.
QString elementText(QXmlStreamReader& reader) {
    return reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
}

// The items of an RSS document (<rss><channel><item>); none when the root is not <rss> or the XML breaks
// before enough items are read.
QList<NewsItem> readRss(QXmlStreamReader& reader, const QString& source) {
    QList<NewsItem> items;
    // The first start element must be the root, so an Atom <feed> fails here; that failure is what
    // sends parse on to readAtom.
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("rss"))
        return {};
    // item is set only between <item> and </item>, so the channel's own title and link are
    // ignored.
    std::optional<NewsItem> item;
    // The loop ends as soon as enough items are collected, so a broken tail after the last item
    // wanted is never reached and does not count as an error.
    while (!reader.atEnd() && items.size() < kItemsPerFeed) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // Only title and link with no namespace count, so a namespaced link inside an item
            // cannot overwrite the RSS link.
            if (reader.name() == QLatin1String("item"))
                item = NewsItem{{}, {}, source};
            else if (item && reader.name() == QLatin1String("title") && reader.namespaceUri().isEmpty())
                item->title = elementText(reader);
            else if (item && reader.name() == QLatin1String("link") && reader.namespaceUri().isEmpty())
                item->link = elementText(reader).trimmed();
        } else if (token == QXmlStreamReader::EndElement && item && reader.name() == QLatin1String("item")) {
            items.append(*item);
            item.reset();
        }
    }
    // An XML error before the limit drops the whole feed, including items already read.
    return reader.hasError() ? QList<NewsItem>{} : items;
}

// The entries of an Atom document (<feed><entry>): the title and the first link's address.
QList<NewsItem> readAtom(QXmlStreamReader& reader, const QString& source) {
    QList<NewsItem> items;
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("feed"))
        return {};
    std::optional<NewsItem> item;
    bool hasLink = false;
    while (!reader.atEnd() && items.size() < kItemsPerFeed) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (reader.name() == QLatin1String("entry")) {
                item = NewsItem{{}, {}, source};
                hasLink = false;
            } else if (item && reader.name() == QLatin1String("title")) {
                item->title = elementText(reader);
            } else if (item && reader.name() == QLatin1String("link") && !hasLink) {
                item->link = reader.attributes().value(QLatin1String("href")).toString().trimmed();
                hasLink = true;
            }
        } else if (token == QXmlStreamReader::EndElement && item && reader.name() == QLatin1String("entry")) {
            items.append(*item);
            item.reset();
        }
    }
    return reader.hasError() ? QList<NewsItem>{} : items;
}

} // namespace

// Each attempt needs its own reader because readRss consumes the stream. An RSS document with no
// items also falls through to the Atom attempt, which then fails on the root and gives none.
QList<NewsItem> parse(const QByteArray& body, const QByteArray& charset, const QString& source) {
    const std::optional<QString> text = decoded(body, charset);
    {
        QXmlStreamReader reader;
        start(reader, body, text);
        const QList<NewsItem> items = readRss(reader, source);
        if (!items.isEmpty())
            return items;
    }
    QXmlStreamReader reader;
    start(reader, body, text);
    return readAtom(reader, source);
}

// Example: for text/xml; Charset="UTF-8" the matching part is Charset="UTF-8"; what follows the
// eight characters of "charset=" becomes utf-8, with the quotes removed.
QByteArray charsetOf(const QByteArray& contentType) {
    for (const QByteArray& part : contentType.split(';')) {
        const QByteArray parameter = part.trimmed();
        if (parameter.toLower().startsWith("charset="))
            return parameter.mid(8).trimmed().toLower().replace('"', QByteArray());
    }
    return {};
}

QList<QUrl> feedAddresses() {
    const QString overridden = qEnvironmentVariable(kFeedsVariable).trimmed();
    // A variable that is empty or holds only spaces counts as unset.
    if (overridden.isEmpty())
        return {QUrl(QString::fromUtf8(build::kNewsGovFeedUrl)),
                QUrl(QString::fromUtf8(build::kNewsBusinessFeedUrl))};
    QList<QUrl> addresses;
    // Each space-separated word is appended as a URL as given, without any check that it is valid.
    for (const QString& address : overridden.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        addresses.append(QUrl(address));
    return addresses;
}

} // namespace vexlow::news_feed
