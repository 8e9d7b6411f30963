/*
 * Parses an RSS appcast into releases and compares version strings. parseAppcast walks the
 * document for plain <item> elements, and readItem collects each item's raw fields into
 * ItemFields. releaseOf then picks the version, display version and web link from those fields and
 * drops items that carry no version at all. compareVersions splits versions on dots and compares
 * the leading digits of each part as integers of any length; newestRelease uses it to pick the
 * highest.
 */
#include "platform/appcast_feed.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>

namespace vexlow {
namespace {

// Namespace URI that sparkle: elements and attributes must carry to be recognised; a prefix bound
// to any other URI does not match.
const QString kSparkleNamespace = QStringLiteral("http://www.andymatuschak.org/xml-namespaces/sparkle");

// What one <item> says, before deciding which of its versions and links count.
struct ItemFields {
    QString version;
    QString shortVersion;
    QString enclosureVersion;
    QString enclosureShortVersion;
    QUrl link;
    QUrl enclosure;
};

// Only elements with no namespace count as plain RSS elements, so a namespaced link or enclosure
// is skipped.
bool isPlain(const QXmlStreamReader& xml, QLatin1String name) {
    return xml.namespaceUri().isEmpty() && xml.name() == name;
}

bool isSparkle(const QXmlStreamReader& xml, QLatin1String name) {
    return xml.namespaceUri() == kSparkleNamespace && xml.name() == name;
}

// Text inside nested child elements is skipped; the element's own text is kept, trimmed.
QString elementText(QXmlStreamReader& xml) {
    return xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
}

void readEnclosure(QXmlStreamReader& xml, ItemFields& item) {
    const QXmlStreamAttributes attributes = xml.attributes();
    item.enclosure = QUrl(attributes.value(QLatin1String("url")).trimmed().toString());
    item.enclosureVersion =
        attributes.value(kSparkleNamespace, QLatin1String("version")).trimmed().toString();
    item.enclosureShortVersion =
        attributes.value(kSparkleNamespace, QLatin1String("shortVersionString")).trimmed().toString();
    // The enclosure is read from its attributes alone; anything inside it is skipped so the reader
    // ends on its end tag.
    xml.skipCurrentElement();
}

ItemFields readItem(QXmlStreamReader& xml) {
    ItemFields item;
    // Consumes the item's children up to its end tag, reading or skipping each one so the loop
    // stays at one level; a repeated field overwrites the earlier value.
    while (xml.readNextStartElement()) {
        if (isPlain(xml, QLatin1String("link")))
            item.link = QUrl(elementText(xml));
        else if (isSparkle(xml, QLatin1String("version")))
            item.version = elementText(xml);
        else if (isSparkle(xml, QLatin1String("shortVersionString")))
            item.shortVersion = elementText(xml);
        else if (isPlain(xml, QLatin1String("enclosure")))
            readEnclosure(xml, item);
        else
            xml.skipCurrentElement();
    }
    return item;
}

QString firstNonEmpty(std::initializer_list<QString> candidates) {
    for (const QString& candidate : candidates)
        if (!candidate.isEmpty())
            return candidate;
    return {};
}

std::optional<AppcastRelease> releaseOf(const ItemFields& item) {
    const QString version =
        firstNonEmpty({item.version, item.enclosureVersion, item.shortVersion, item.enclosureShortVersion});
    if (version.isEmpty())
        return std::nullopt;
    // The item's link is preferred; the enclosure URL is used only when the link is not an http(s)
    // address, and the result may still be empty.
    const QUrl page = webLinkOnly(item.link);
    return AppcastRelease{version, firstNonEmpty({item.shortVersion, item.enclosureShortVersion, version}),
                          page.isEmpty() ? webLinkOnly(item.enclosure) : page};
}

// The number a version part starts with, as digits without leading zeros ("007b" -> "7", "x" -> "").
QStringView leadingNumber(QStringView part) {
    qsizetype end = 0;
    while (end < part.size() && part[end].isDigit())
        ++end;
    QStringView digits = part.first(end);
    // Leading zeros are dropped so that digit count reflects size, which compareNumbers relies on;
    // "0" and "00" both become empty.
    while (!digits.isEmpty() && digits.front() == QLatin1Char('0'))
        digits = digits.sliced(1);
    return digits;
}

// Digit strings of any length compared as numbers.
int compareNumbers(QStringView left, QStringView right) {
    // Without leading zeros a longer digit string is the larger number, and equal lengths compare
    // digit by digit, so no integer conversion is needed and none can overflow.
    if (left.size() != right.size())
        return left.size() < right.size() ? -1 : 1;
    return left.compare(right);
}

QStringList versionParts(const QString& version) {
    QString text = version.trimmed();
    // A leading v or V is dropped, so "v1.2" compares like "1.2".
    if (text.startsWith(QLatin1Char('v'), Qt::CaseInsensitive))
        text.remove(0, 1);
    return text.split(QLatin1Char('.'));
}

} // namespace

AppcastFeed parseAppcast(const QByteArray& xmlText) {
    QXmlStreamReader xml(xmlText);
    AppcastFeed feed;
    // Any plain <item> anywhere in the document is read, not only one under a channel element.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && isPlain(xml, QLatin1String("item"))) {
            if (const std::optional<AppcastRelease> release = releaseOf(readItem(xml)))
                feed.releases.append(*release);
        }
    }
    // An error anywhere also discards the releases already read from earlier items.
    if (xml.hasError()) {
        feed.releases.clear();
        feed.error = QStringLiteral("%1 (line %2)").arg(xml.errorString()).arg(xml.lineNumber());
    }
    return feed;
}

std::optional<AppcastRelease> newestRelease(const QList<AppcastRelease>& releases) {
    // max_element keeps the first of equally high versions, so among ties the earliest in the list
    // wins; an empty list gives nullopt.
    const auto newest = std::max_element(releases.begin(), releases.end(),
                                         [](const AppcastRelease& left, const AppcastRelease& right) {
                                             return compareVersions(left.version, right.version) < 0;
                                         });
    if (newest == releases.end())
        return std::nullopt;
    return *newest;
}

int compareVersions(const QString& left, const QString& right) {
    const QStringList leftParts = versionParts(left);
    const QStringList rightParts = versionParts(right);
    const qsizetype count = std::max(leftParts.size(), rightParts.size());
    for (qsizetype index = 0; index < count; ++index) {
        // A part missing on one side counts as an empty number, which equals 0, so "1.6" and
        // "1.6.0" come out equal.
        const QStringView leftNumber =
            index < leftParts.size() ? leadingNumber(leftParts[index]) : QStringView();
        const QStringView rightNumber =
            index < rightParts.size() ? leadingNumber(rightParts[index]) : QStringView();
        if (const int order = compareNumbers(leftNumber, rightNumber); order != 0)
            return order;
    }
    return 0;
}

QUrl webLinkOnly(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    return url.isValid() && web && !url.host().isEmpty() ? url : QUrl();
}

} // namespace vexlow
