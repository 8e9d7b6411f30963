#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace vexlow {

// One release an appcast feed offers.
struct AppcastRelease {
    QString version;        // sparkle:version, compared with the running version
    QString displayVersion; // sparkle:shortVersionString, else the version
    QUrl page;              // the release page, else the download; empty unless http(s)
};

// What a feed held: its releases, or why it could not be read.
struct AppcastFeed {
    QList<AppcastRelease> releases;
    QString error; // empty when the feed was read

    bool ok() const { return error.isEmpty(); }
};

// Reads the <item>s of an RSS appcast. The version comes from the item's <sparkle:version> or its
// enclosure's sparkle:version attribute (the short version string stands in when neither is given);
// items without any version are skipped. Malformed XML gives an error, never a partial list.
AppcastFeed parseAppcast(const QByteArray& xml);

// The release with the highest version, if any.
std::optional<AppcastRelease> newestRelease(const QList<AppcastRelease>& releases);

// Compares dotted versions number by number ("1.10.0" > "1.6.0"; "1.6" equals "1.6.0"): negative,
// zero or positive. A part that does not start with digits counts as 0.
int compareVersions(const QString& left, const QString& right);

// `url` when it is an absolute http or https address, else an empty address: links from a feed are
// only ever opened in a browser.
QUrl webLinkOnly(const QUrl& url);

} // namespace vexlow
