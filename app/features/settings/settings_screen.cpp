/*
 * Assembles the settings screen: a header with a back button and title, a tab bar driving a
 * stacked widget, and one page per tab made through the injected factory. Each AppState change
 * relabels the title. Pages are rebuilt only when the active company's id differs from the one
 * they were built for, so a change that keeps the same company leaves them as they are. A rebuild
 * replaces each page at its own position and keeps the selected tab.
 */
#include "features/settings/settings_screen.h"

#include "core/models/company.h"
#include "core/state/app_state.h"
#include "shared/controls/page_header.h"
#include "shared/controls/vx_solid_tab_bar.h"
#include "shared/navigation/page_stack.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vexlow {
namespace {

QStringList tabLabels() {
    QStringList labels;
    for (const SettingsTabEntry& entry : settingsTabEntries())
        labels.append(entry.label);
    return labels;
}

// Reduces the active company to its optional id, so no active company and a company without an id
// both give nullopt.
std::optional<qint64> activeCompanyId(const AppState& state) {
    const std::optional<Company>& active = state.activeCompany();
    return active ? active->id : std::nullopt;
}

} // namespace

SettingsScreen::SettingsScreen(const AppContext& context, SettingsTab initialTab,
                               SettingsTabFactory createTab, QWidget* parent)
    : QWidget(parent), m_context(context), m_createTab(std::move(createTab)), m_pages(new QStackedWidget),
      m_tabBar(new VxSolidTabBar(tabLabels())) {
    setObjectName(QStringLiteral("settings-screen"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    layout->addWidget(m_tabBar);
    layout->addWidget(m_pages, 1);

    // Recorded before the first build so that the refresh at the end of the constructor finds the
    // ids equal and does not build the pages a second time.
    m_pagesCompanyId = activeCompanyId(m_context.state);
    rebuildPages();
    m_tabBar->setController(m_pages);
    // The first build has no earlier selection to keep, so the requested tab is selected here.
    m_pages->setCurrentIndex(settingsTabPosition(initialTab));
    connect(&m_context.state, &AppState::changed, this, &SettingsScreen::refresh);
    refresh();
}

SettingsTab SettingsScreen::currentTab() const {
    // Relies on the stack's indices matching settingsTabEntries, which rebuildPages keeps by
    // inserting each page at its entry's position.
    return settingsTabEntries().at(m_pages->currentIndex()).tab;
}

QWidget* SettingsScreen::tabPage(SettingsTab tab) const {
    return m_pages->widget(settingsTabPosition(tab));
}

QString SettingsScreen::title() const {
    return m_title->text();
}

QWidget* SettingsScreen::buildHeader() {
    auto* header = new PageHeader({}, PageHeader::Look::Plain);
    header->addBackButton()->setObjectName(QStringLiteral("settings-back"));
    connect(header, &PageHeader::backRequested, this, [this] { PageStack::close(this); });
    m_title = header->titleLabel();
    m_title->setObjectName(QStringLiteral("settings-title"));
    return header;
}

void SettingsScreen::refresh() {
    const std::optional<Company>& active = m_context.state.activeCompany();
    m_title->setText(QStringLiteral("Settings — Active company: ") +
                     (active ? active->displayName() : QStringLiteral("None selected")));
    const std::optional<qint64> companyId = activeCompanyId(m_context.state);
    if (companyId == m_pagesCompanyId)
        return;
    m_pagesCompanyId = companyId;
    rebuildPages();
}

void SettingsScreen::rebuildPages() {
    // Remembered before the swap, because removing the current page moves the stack's current
    // index.
    const int current = m_pages->currentIndex();
    const QList<SettingsTabEntry>& entries = settingsTabEntries();
    for (int position = 0; position < entries.size(); ++position) {
        QWidget* page = m_createTab(entries[position].tab, m_context);
        page->setObjectName(QStringLiteral("settings-page-%1").arg(position));
        if (QWidget* old = m_pages->widget(position)) {
            // The old page may be mid-way through the click that changed the company.
            m_pages->removeWidget(old);
            old->hide();
            old->deleteLater();
        }
        m_pages->insertWidget(position, page);
    }
    if (current >= 0)
        m_pages->setCurrentIndex(current);
}

} // namespace vexlow
