// Feeds arbitrary bytes to the news feed reader. The first byte picks the charset the response headers
// would name, so the decoding paths are reached as well as the XML reader itself.
#include "core/news/news_feed.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    static const QByteArray charsets[] = {"", "utf-8", "iso-8859-1", "us-ascii"};
    const QByteArray charset = charsets[data[0] % 4];
    const QByteArray body(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const QList<vexlow::NewsItem> items =
        vexlow::news_feed::parse(body, charset, QStringLiteral("feed.example"));
    // What the screen relies on: never more than a feed's share, each carrying its source.
    if (items.size() > vexlow::news_feed::kItemsPerFeed)
        std::abort();
    for (const vexlow::NewsItem& item : items)
        if (item.source != QLatin1String("feed.example"))
            std::abort();
    return 0;
}
