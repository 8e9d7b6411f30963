#pragma once

#include "core/news/news_feed.h"

#include <QList>
#include <QWidget>
#include <functional>

namespace vexlow {

// "UK Employment & Business News": "Loading news...", "No news available", or one line per item on
// alternating rows. A line whose link is an http(s) address hands it to `open` when clicked; any other
// link leads nowhere. Feed text is shown as plain text only.
class NewsPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewsPanel)

public:
    NewsPanel(const QList<NewsItem>& items, bool loading, std::function<void(const QUrl&)> open,
              QWidget* parent = nullptr);
};

} // namespace vexlow
