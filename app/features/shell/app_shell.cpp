/*
 * Builds the main frame: title bar on top, status bar at the bottom, and between them the sidebar,
 * a 1-pixel divider and a screen area. Sidebar clicks, Ctrl shortcuts and AppState navigation
 * requests all end in selectIndex, which stores the index and calls refresh, and AppState::changed
 * calls refresh directly. refresh sends the active company's name to the title and status bars,
 * updates the sidebar, and lets showScreenIfStale rebuild the screen only when the (index, company
 * id) pair has changed. Settings open as pages pushed onto the enclosing PageStack.
 */
#include "features/shell/app_shell.h"

#include "core/models/company.h"
#include "core/state/app_state.h"
#include "features/settings/settings_pages.h"
#include "features/shell/navigation_entries.h"
#include "features/shell/sidebar.h"
#include "features/shell/title_bar.h"
#include "shared/controls/keyboard_shortcuts.h"
#include "shared/controls/status_bar.h"
#include "shared/navigation/page_stack.h"
#include "shared/theme/app_theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// Builds the screen's object name from index and company id: index 2 with company 7 gives
// "screen_2_7", and no active company gives "screen_2_null".
QString screenIdentity(int index, const std::optional<qint64>& companyId) {
    return QStringLiteral("screen_%1_%2")
        .arg(index)
        .arg(companyId ? QString::number(*companyId) : QStringLiteral("null"));
}

} // namespace

AppShell::AppShell(const AppContext& context, int initialIndex, QWidget* parent)
    : QWidget(parent), m_context(context), m_titleBar(new TitleBar(this)),
      m_sidebar(new Sidebar(context.state, this)), m_statusBar(new StatusBar({}, this)),
      m_screenArea(new QWidget(this)), m_selectedIndex(initialIndex) {
    setObjectName(QStringLiteral("app-shell"));
    auto* divider = new QFrame(this);
    divider->setFixedWidth(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::cssColor(AppTheme::kBorderGrey)));
    auto* screenLayout = new QVBoxLayout(m_screenArea);
    screenLayout->setContentsMargins(0, 0, 0, 0);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(m_sidebar);
    row->addWidget(divider);
    row->addWidget(m_screenArea, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addLayout(row, 1);
    layout->addWidget(m_statusBar);

    connect(m_sidebar, &Sidebar::indexChosen, this, &AppShell::selectIndex);
    connect(m_sidebar, &Sidebar::companiesChosen, this, [this] { openSettings(SettingsTab::Companies); });
    connect(m_sidebar, &Sidebar::settingsChosen, this, [this] { openSettings(SettingsTab::AppSettings); });
    connect(&m_context.state, &AppState::changed, this, &AppShell::refresh);
    connect(&m_context.state, &AppState::navigationRequested, this, &AppShell::handleNavigationRequest);
    addSidebarShortcuts();
    // Called once here so the first screen and the company name appear before any state change
    // arrives.
    refresh();
}

// Ctrl+1 ... the indexed entries in sidebar order, then the settings entry below them.
void AppShell::addSidebarShortcuts() {
    // The bound is inclusive: with kIndexedEntryCount at 6 this makes seven shortcuts, and the
    // last index belongs to no indexed entry.
    for (int index = 0; index <= kIndexedEntryCount; ++index) {
        auto* shortcut = new QShortcut(keyboard_shortcuts::sidebarEntry(index), this);
        connect(shortcut, &QShortcut::activated, this, [this, index] {
            if (index == kIndexedEntryCount)
                openSettings(SettingsTab::AppSettings);
            else
                selectIndex(index);
        });
    }
}

void AppShell::selectIndex(int index) {
    // No range check here; createNavigationScreen falls back to the first entry for an index
    // outside the table.
    m_selectedIndex = index;
    refresh();
}

void AppShell::handleNavigationRequest(int index) {
    // Requests for an unknown index, or for the screen already selected, are dropped and cause no
    // refresh.
    if (index < 0 || index >= kIndexedEntryCount || index == m_selectedIndex)
        return;
    selectIndex(index);
}

void AppShell::refresh() {
    const std::optional<Company>& active = m_context.state.activeCompany();
    const QString companyName = active ? active->displayName() : QString();
    m_titleBar->setCompanyName(companyName);
    m_statusBar->setRightText(companyName);
    m_sidebar->refreshCompanies();
    m_sidebar->setSelectedIndex(m_selectedIndex);
    showScreenIfStale();
}

void AppShell::showScreenIfStale() {
    const std::optional<Company>& active = m_context.state.activeCompany();
    // Pairs the index with the active company's id, or nullopt without one, so changing either one
    // rebuilds the screen.
    const std::pair<int, std::optional<qint64>> key{m_selectedIndex, active ? active->id : std::nullopt};
    // m_screen is a QPointer, so a screen deleted elsewhere reads as null and is rebuilt even when
    // the key is unchanged.
    if (m_shownKey == key && m_screen)
        return;
    m_shownKey = key;
    if (m_screen) {
        // Hidden at once because deleteLater frees the widget only after control returns to the
        // event loop, and until then it would still show beside the new screen.
        m_screen->hide();
        m_screen->deleteLater();
    }
    m_screen = createNavigationScreen(m_selectedIndex, m_context);
    m_screen->setObjectName(screenIdentity(key.first, key.second));
    m_screenArea->layout()->addWidget(m_screen);
}

void AppShell::openSettings(SettingsTab tab) {
    // Nothing happens when the shell is not inside a PageStack.
    if (PageStack* stack = PageStack::of(this))
        stack->push(settings_pages::createSettings(tab, m_context));
}

} // namespace vexlow
