#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace vexlow {

class VxSolidTabBar;

// The frame of a detail page: a title band with the back arrow and "Edit", and below it a busy
// indicator while loading, an empty state when the record is not found, or the record's tabs. The
// selected tab, and the keyboard focus on the tab bar, survive every refill of the tabs.
class TabbedDetailPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabbedDetailPage)

public:
    // `placeholderTitle` is shown while loading and when not found.
    TabbedDetailPage(const QString& placeholderTitle, const QString& notFoundMessage,
                     const QStringList& tabTitles, QWidget* parent = nullptr);

    // Runs `load` once the busy indicator has been drawn.
    void loadAfterFirstPaint(std::function<void()> load);
    bool isLoading() const;

    int selectedTab() const { return m_selectedTab; }
    void selectTab(int index);
    // A page that stays across refills, such as one that keeps itself current.
    void setPermanentPage(int index, QWidget* page);

    // Shows the button beside "Edit" that sets the record aside or takes it back, worded for `active`.
    void showActiveToggle(bool active);

    void showNotFound();
    // Shows the record under `title` with one page per tab; a null page keeps the page already there.
    void showPages(const QString& title, const QList<QWidget*>& pages);

signals:
    void editRequested();
    void activeToggleRequested();

private:
    QWidget* titleBar(const QString& placeholderTitle);
    QWidget* tabsView(const QStringList& tabTitles);
    void replacePage(int index, QWidget* page);

    QString m_placeholderTitle;
    int m_selectedTab = 0;
    QLabel* m_title = nullptr;
    QPushButton* m_edit;
    QPushButton* m_activeToggle;
    QStackedWidget* m_views;
    VxSolidTabBar* m_tabBar = nullptr;
    QStackedWidget* m_tabs = nullptr;
};

} // namespace vexlow
