#pragma once

#include "features/settings/settings_tabs.h"
#include "shared/app_context.h"

#include <QWidget>
#include <optional>

class QLabel;
class QStackedWidget;

namespace vexlow {

class VxSolidTabBar;

// Full-window settings page over the shell: a title naming the active company, the tab strip and one
// page per tab. The pages belong to the active company: when it changes they are all made again, so
// each reloads and leaves editing. "Back" closes the page and shows the shell as it was.
class SettingsScreen final : public QWidget {
    Q_OBJECT

public:
    SettingsScreen(const AppContext& context, SettingsTab initialTab,
                   SettingsTabFactory createTab = createSettingsTabPage, QWidget* parent = nullptr);

    SettingsTab currentTab() const;
    QWidget* tabPage(SettingsTab tab) const;
    QString title() const;

private:
    QWidget* buildHeader();
    void refresh();
    void rebuildPages();

    AppContext m_context;
    SettingsTabFactory m_createTab;
    QLabel* m_title = nullptr;
    QStackedWidget* m_pages;
    VxSolidTabBar* m_tabBar;
    std::optional<qint64> m_pagesCompanyId;
};

} // namespace vexlow
