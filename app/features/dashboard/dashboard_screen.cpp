/*
 * Shows the active company's dashboard: summary figures, workforce costs and news, as a busy page,
 * an error page or scrolling content. Loading flags and results are fields, and redraw and the
 * section builders read them. redraw rebuilds the whole page, while cost and news results swap
 * only their own section through replaceSection, using m_chartSection and m_newsSection. Loading
 * starts after the first paint and again on refresh. Costs are worked out off the UI thread when
 * the database has a file, and results from an earlier run are dropped by run number.
 */
#include "features/dashboard/dashboard_screen.h"

#include "core/errors.h"
#include "core/reporting/dashboard_alerts.h"
#include "core/state/app_state.h"
#include "features/dashboard/alerts_panel.h"
#include "features/dashboard/dashboard_summary.h"
#include "features/dashboard/news_panel.h"
#include "features/dashboard/workforce_cost_chart.h"
#include "platform/platform_services.h"
#include "shared/controls/background_task.h"
#include "shared/controls/busy_indicator.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/first_paint.h"
#include "shared/controls/load_error_state.h"
#include "shared/controls/scroll_page.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace vexlow {
namespace {

constexpr int kChartBusyHeight = 120;

} // namespace

DashboardScreen::DashboardScreen(const AppContext& context, NewsSettings news, QWidget* parent)
    : QWidget(parent), m_context(context), m_newsSettings(std::move(news)) {
    setObjectName(QStringLiteral("dashboard-screen"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // A company without an id counts as no company.
    if (const std::optional<Company>& company = m_context.state.activeCompany(); company && company->id)
        m_companyId = *company->id;
    if (!m_companyId) {
        auto* empty = new EmptyState(QStringLiteral("No company selected. Add a company in Settings."),
                                     icons::business());
        empty->setObjectName(QStringLiteral("dashboard-empty"));
        column->addWidget(empty);
        // m_body stays null here, so redraw does nothing and refresh returns early.
        return;
    }
    auto* toolbar = new VxToolbar;
    toolbar->addStretch();
    auto* refreshButton = new ToolbarButton(
        QStringLiteral("Refresh"), [this] { refresh(); }, icons::refresh());
    refreshButton->setObjectName(QStringLiteral("dashboard-refresh"));
    toolbar->addControl(refreshButton);
    column->addWidget(toolbar);
    m_body = new QStackedWidget;
    column->addWidget(m_body, 1);
    // Both flags are set before the first redraw, so a busy page shows until the loads finish.
    m_dataLoading = true;
    m_newsLoading = true;
    redraw();
    // Any change to the application state rebuilds the page from the current fields.
    connect(&m_context.state, &AppState::changed, this, &DashboardScreen::redraw);
    afterFirstPaint(this, [this] {
        loadData();
        loadNews();
    });
}

void DashboardScreen::refresh() {
    if (!m_companyId)
        return;
    m_dataLoading = true;
    redraw();
    // Left to the event loop so that the busy indicator shows before the figures are read.
    QTimer::singleShot(0, this, &DashboardScreen::loadData);
    loadNews();
}

void DashboardScreen::loadData() {
    m_dataLoading = true;
    try {
        DashboardData loaded =
            dashboard_data::loadSummary(m_context.database(), *m_companyId, QDate::currentDate());
        // The chart keeps what it showed until the new costs are in.
        if (m_data)
            loaded.costEntries = m_data->costEntries;
        m_data = std::move(loaded);
        m_dataLoading = false;
        m_loadError.reset();
        // Runs before the redraw below. When the costs are worked out in place, the page built
        // next already has them.
        loadCosts(*m_companyId);
    } catch (const std::exception& error) {
        // Said so: zero counts and "No alerts" would read as a company with nothing to worry about.
        qWarning() << "Dashboard figures not loaded:" << errorMessage(error);
        m_dataLoading = false;
        m_loadError = errorMessage(error);
    }
    redraw();
}

void DashboardScreen::loadCosts(qint64 companyId) {
    const std::optional<CompanyDefaults> defaults = m_context.state.getCompanyDefaults(companyId);
    const QString file = dashboard_data::databaseFileOf(m_context.database());
    const QDate today = QDate::currentDate();
    // Each call takes a new run number, so a worker from an earlier call finds it no longer
    // matches and its result is dropped.
    const int run = ++m_costsRun;
    m_costsLoading = true;
    m_costsError.reset();
    if (file.isEmpty()) {
        // An in-memory database has no file a worker could open; it is small enough to cost here.
        m_data->costEntries = dashboard_data::costEntries(m_context.database(), companyId, defaults, today);
        m_costsLoading = false;
        return;
    }
    // Shared so that the worker fills the same list the completion lambda later reads.
    auto entries = std::make_shared<QList<EmpCostEntry>>();
    runOffUiThread(
        this,
        [entries, file, companyId, defaults, today] {
            *entries = dashboard_data::costEntriesFromFile(file, companyId, defaults, today);
        },
        [this, entries, run](const std::optional<QString>& error) {
            if (run != m_costsRun)
                return;
            m_costsLoading = false;
            if (error) {
                qWarning() << "Dashboard costs not loaded:" << *error;
                m_costsError = *error;
            } else if (m_data) {
                m_data->costEntries = std::move(*entries);
            }
            // Only the chart section is replaced; the rest of the page stays as it is.
            replaceSection(m_chartSection, chartSlot());
        });
}

void DashboardScreen::loadNews() {
    // Each news load gets a fresh QObject as its context, and the previous one is deleted first.
    delete m_newsRun;
    m_newsRun = new QObject(this);
    m_newsLoading = true;
    m_news.clear();
    // Shows the loading news panel at once, before any items arrive.
    replaceSection(m_newsSection, newsPanel());
    vexlow::loadNews(m_newsRun, m_newsSettings, [this](const QList<NewsItem>& items) {
        m_news = items;
        m_newsLoading = false;
        replaceSection(m_newsSection, newsPanel());
    });
}

// Puts a rebuilt section where the old one was, leaving the rest of the page (hundreds of alert chips
// with a large company) as it is. Before the page is built there is nothing to replace.
void DashboardScreen::replaceSection(QPointer<QWidget>& section, QWidget* fresh) {
    QWidget* page = section ? section->parentWidget() : nullptr;
    if (!page || !page->layout()) {
        // Deleted so that a section built while no page exists is not leaked.
        delete fresh;
        return;
    }
    // replaceWidget returns the layout item that held the old section, and the caller owns it.
    delete page->layout()->replaceWidget(section, fresh);
    section->hide();
    // Deleted later rather than now, because the old section can be the error state whose Retry
    // handler in chartSlot is running this call.
    section->deleteLater();
    section = fresh;
}

void DashboardScreen::redraw() {
    if (!m_body)
        return;
    // The scroll position is saved before the page is replaced, so the restore below can use it.
    const int scrolled = m_scroll ? m_scroll->verticalScrollBar()->value() : 0;
    QWidget* old = m_body->currentWidget();
    // Cleared so that on a busy or error page replaceSection finds no section and does nothing;
    // contentPage sets them again.
    m_chartSection = nullptr;
    m_newsSection = nullptr;
    QWidget* page = nullptr;
    if (m_dataLoading) {
        page = busyIndicator(QStringLiteral("dashboard-loading"));
        m_scroll = nullptr;
    } else if (m_loadError) {
        page = new LoadErrorState(QStringLiteral("The dashboard could not be loaded"), *m_loadError, this,
                                  [this] { refresh(); });
        m_scroll = nullptr;
    } else {
        m_scroll = static_cast<QScrollArea*>(verticalScrollPage(contentPage()));
        page = m_scroll;
    }
    m_body->addWidget(page);
    m_body->setCurrentWidget(page);
    // The new page is shown before the old one is removed. The old one is deleted later because it
    // may be the error page whose Retry started this redraw.
    if (old) {
        m_body->removeWidget(old);
        old->deleteLater();
    }
    if (m_scroll) {
        // The new page has its height only once laid out; the reader stays where they were.
        QTimer::singleShot(0, m_scroll, [area = QPointer<QScrollArea>(m_scroll), scrolled] {
            if (area)
                area->verticalScrollBar()->setValue(scrolled);
        });
    }
}

QWidget* DashboardScreen::contentPage() {
    // Empty data when no summary has been read yet.
    static const DashboardData kNothing;
    const DashboardData& data = m_data ? *m_data : kNothing;
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("dashboard-content"));
    auto* column = new QVBoxLayout(content);
    column->setSpacing(10);
    // Shared by the stats row and the alerts panel.
    const auto navigate = [this](int index) { m_context.state.requestNavigateToTab(index); };
    column->addWidget(dashboard_summary::statsRow(data, navigate));
    m_chartSection = chartSlot();
    column->addWidget(m_chartSection);
    auto* lists = new QHBoxLayout;
    lists->addWidget(dashboard_summary::recentEmployees(data.recentEmployees,
                                                        [this](qint64 id) { emit employeeOpened(id); }),
                     1);
    lists->addWidget(
        dashboard_summary::recentProjects(data.recentProjects, [this](qint64 id) { emit projectOpened(id); }),
        1);
    column->addLayout(lists);
    column->addWidget(new AlertsPanel(dashboard_alerts::alertsOf(data), navigate,
                                      [this](qint64 id) { emit employeeOpened(id); }));
    m_newsSection = newsPanel();
    column->addWidget(m_newsSection);
    column->addStretch();
    return content;
}

QWidget* DashboardScreen::newsPanel() {
    return new NewsPanel(m_news, m_newsLoading, [this](const QUrl& link) {
        const PlatformResult opened = m_context.platform.openUrl(link);
        // A link that fails to open is only logged.
        if (!opened.ok)
            qWarning() << "News link not opened:" << opened.message;
    });
}

QWidget* DashboardScreen::chartSlot() {
    // A cost error comes first. Its Retry starts the costs again and puts the new slot, usually
    // the busy indicator, in place of the error.
    if (m_costsError && m_companyId)
        return new LoadErrorState(QStringLiteral("The workforce costs could not be worked out"),
                                  *m_costsError, this, [this] {
                                      loadCosts(*m_companyId);
                                      replaceSection(m_chartSection, chartSlot());
                                  });
    // The busy indicator shows only when there is nothing to chart yet; otherwise the chart keeps
    // the previous entries while new ones load.
    if (m_costsLoading && (!m_data || m_data->costEntries.isEmpty())) {
        QWidget* busy = busyIndicator(QStringLiteral("workforce-chart-loading"));
        busy->setMinimumHeight(kChartBusyHeight);
        return busy;
    }
    return new WorkforceCostChart(m_data ? m_data->costEntries : QList<EmpCostEntry>{});
}

} // namespace vexlow
