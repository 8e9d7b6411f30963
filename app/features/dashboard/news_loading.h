#pragma once

#include "core/news/news_feed.h"

#include <QList>
#include <QUrl>
#include <functional>

class QObject;

namespace vexlow {

// Where the dashboard's news comes from and how long one feed may take.
struct NewsSettings {
    static constexpr int kFeedTimeoutMs = 8000;
    static constexpr qint64 kMaxFeedBytes = 2 * 1024 * 1024;

    QList<QUrl> feeds;
    int feedTimeoutMs = kFeedTimeoutMs;

    // The feeds of the build, or of VEXLOW_NEWS_FEEDS for this run.
    static NewsSettings configured();
};

// Reads the feeds one after the other; a feed that fails, answers late or cannot be read adds nothing.
// `done` gets at most news_feed::kMaxItems items in feed order, unless `owner` is gone by then.
void loadNews(QObject* owner, const NewsSettings& settings, std::function<void(const QList<NewsItem>&)> done);

} // namespace vexlow
