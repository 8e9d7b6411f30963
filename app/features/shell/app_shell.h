#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "shared/app_context.h"

namespace vexlow {

class Sidebar;
class StatusBar;
class TitleBar;
enum class SettingsTab;

// The main frame once a company exists (or the user went on without one): title bar, sidebar,
// the current screen and the status bar. The screen is created afresh whenever the selected index
// or the active company changes, so it never shows another company's data.
class AppShell final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppShell)

public:
    AppShell(const AppContext& context, int initialIndex, QWidget* parent = nullptr);

    int selectedIndex() const { return m_selectedIndex; }
    QWidget* currentScreen() const { return m_screen; }
    void selectIndex(int index);

private:
    void addSidebarShortcuts();
    void handleNavigationRequest(int index);
    void refresh();
    void showScreenIfStale();
    void openSettings(SettingsTab tab);

    AppContext m_context;
    TitleBar* m_titleBar;
    Sidebar* m_sidebar;
    StatusBar* m_statusBar;
    QWidget* m_screenArea;
    QPointer<QWidget> m_screen;
    int m_selectedIndex;
    std::optional<std::pair<int, std::optional<qint64>>> m_shownKey;
};

} // namespace vexlow
