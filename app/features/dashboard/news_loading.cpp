/*
 * Reads the dashboard's news feeds and turns them into one list of items. loadNews passes the feed
 * addresses and per-feed limits to fetchFeedsInTurn. When all the feeds are back, its callback
 * parses each successful body with the charset from that response's content type and tags every
 * item with the feed's host.
 */
#include "features/dashboard/news_loading.h"

#include "platform/feed_fetch.h"

#include <QDebug>

namespace vexlow {

NewsSettings NewsSettings::configured() {
    return {news_feed::feedAddresses(), kFeedTimeoutMs};
}

void loadNews(QObject* owner, const NewsSettings& settings,
              std::function<void(const QList<NewsItem>&)> done) {
    GetLimits limits;
    // Each feed gets the timeout from the settings and a 2 MiB cap on its body.
    limits.timeoutMs = settings.feedTimeoutMs;
    limits.maxBytes = NewsSettings::kMaxFeedBytes;
    limits.userAgent = "Vexlow";
    fetchFeedsInTurn(
        owner, settings.feeds, limits, [done = std::move(done)](const QList<FetchedFeed>& feeds) {
            QList<NewsItem> items;
            for (const FetchedFeed& feed : feeds) {
                // A failed feed is only logged with its status and detail, and the items of the
                // other feeds still go through.
                if (!feed.outcome.ok()) {
                    qDebug() << "News feed skipped:" << feed.url.toDisplayString() << feed.outcome.status
                             << feed.outcome.detail;
                    continue;
                }
                items += news_feed::parse(feed.outcome.body, news_feed::charsetOf(feed.outcome.contentType),
                                          feed.url.host());
            }
            // Items are added in feed order, so when there are too many the later feeds are cut
            // first. A list that is already short enough is passed on whole.
            done(items.mid(0, news_feed::kMaxItems));
        });
}

} // namespace vexlow
