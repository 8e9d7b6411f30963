#pragma once

#include "core/news/news_feed.h"
#include "core/reporting/dashboard_data.h"
#include "features/dashboard/news_loading.h"
#include "shared/app_context.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <optional>

class QScrollArea;
class QStackedWidget;

namespace vexlow {

// The first screen of the shell: the active company's counts, workforce cost chart, recent employees and
// projects, alerts and news. The counts and lists are read on the interface thread; the chart's costs are
// worked out on a worker over a connection of its own, so a large company shows its figures before its
// chart. The news loads apart from both.
class DashboardScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DashboardScreen)

public:
    explicit DashboardScreen(const AppContext& context, NewsSettings news = NewsSettings::configured(),
                             QWidget* parent = nullptr);

    // Reloads the figures and the news, as "Refresh" does.
    void refresh();
    // Whether any of the figures, the chart or the news is still on its way.
    bool isLoading() const { return m_dataLoading || m_costsLoading || m_newsLoading; }
    const std::optional<DashboardData>& data() const { return m_data; }

signals:
    void employeeOpened(qint64 employeeId);
    void projectOpened(qint64 projectId);

private:
    void loadData();
    void loadCosts(qint64 companyId);
    void loadNews();
    void redraw();
    QWidget* contentPage();
    QWidget* chartSlot();
    QWidget* newsPanel();
    void replaceSection(QPointer<QWidget>& section, QWidget* fresh);

    AppContext m_context;
    NewsSettings m_newsSettings;
    std::optional<qint64> m_companyId;
    std::optional<DashboardData> m_data;
    std::optional<QString> m_loadError;  // why the figures could not be read, shown in their place
    std::optional<QString> m_costsError; // why the chart's costs could not be worked out
    bool m_dataLoading = false;
    bool m_costsLoading = false;
    int m_costsRun = 0; // a later load's costs replace an earlier one's, never the other way round
    QList<NewsItem> m_news;
    bool m_newsLoading = false;
    QPointer<QObject> m_newsRun; // deleting it stops the feeds still being read
    QStackedWidget* m_body = nullptr;
    QScrollArea* m_scroll = nullptr;
    QPointer<QWidget> m_chartSection; // the parts of the page replaced on their own when their data comes
    QPointer<QWidget> m_newsSection;
};

} // namespace vexlow
