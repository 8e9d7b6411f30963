/*
 * A detail page with a band header above a stack of three views: a busy indicator, a not-found
 * state and the tabbed detail. The page starts on the loading view with Edit and the active toggle
 * hidden. A caller runs its load through loadAfterFirstPaint() and then calls either showPages(),
 * which fills the tabs and switches to the detail, or showNotFound(). The tab bar's current index
 * is mirrored in m_selectedTab, so the user's tab can be restored after replacing pages moves the
 * stack's current page.
 */
#include "shared/controls/tabbed_detail_page.h"

#include "shared/controls/active_toggle.h"
#include "shared/controls/busy_indicator.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/first_paint.h"
#include "shared/controls/page_header.h"
#include "shared/controls/vx_solid_tab_bar.h"
#include "shared/navigation/page_stack.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// The values double as stack indexes, because the views are inserted at exactly these positions.
enum View { LoadingView, NotFoundView, DetailView };

} // namespace

TabbedDetailPage::TabbedDetailPage(const QString& placeholderTitle, const QString& notFoundMessage,
                                   const QStringList& tabTitles, QWidget* parent)
    : QWidget(parent), m_placeholderTitle(placeholderTitle), m_edit(new QPushButton(QStringLiteral("Edit"))),
      m_activeToggle(new QPushButton), m_views(new QStackedWidget) {
    // The first insert into the empty stack makes it current, so the page opens on the loading
    // view.
    m_views->insertWidget(LoadingView, busyIndicator(QStringLiteral("detail-loading")));
    auto* notFound = new EmptyState(notFoundMessage, icons::inbox());
    notFound->setObjectName(QStringLiteral("detail-not-found"));
    m_views->insertWidget(NotFoundView, notFound);
    m_views->insertWidget(DetailView, tabsView(tabTitles));
    m_edit->hide();
    m_activeToggle->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar(placeholderTitle));
    layout->addWidget(m_views, 1);
}

QWidget* TabbedDetailPage::titleBar(const QString& placeholderTitle) {
    auto* header = new PageHeader(placeholderTitle, PageHeader::Look::Band);
    header->addBackButton()->setObjectName(QStringLiteral("detail-back"));
    // Back closes this page in its PageStack.
    connect(header, &PageHeader::backRequested, this, [this] { PageStack::close(this); });
    m_title = header->titleLabel();
    m_title->setObjectName(QStringLiteral("detail-title"));
    m_edit->setObjectName(QStringLiteral("detail-edit"));
    // The edit icon is tinted to the secondary text colour at the button's icon width.
    m_edit->setIcon(
        QIcon(icons::tinted(icons::edit(), m_edit->iconSize().width(), QColor(AppTheme::kSecondaryText))));
    connect(m_edit, &QPushButton::clicked, this, &TabbedDetailPage::editRequested);
    m_activeToggle->setObjectName(QStringLiteral("detail-active-toggle"));
    connect(m_activeToggle, &QPushButton::clicked, this, &TabbedDetailPage::activeToggleRequested);
    header->addAction(m_activeToggle);
    header->addAction(m_edit);
    return header;
}

QWidget* TabbedDetailPage::tabsView(const QStringList& tabTitles) {
    m_tabs = new QStackedWidget;
    m_tabs->setObjectName(QStringLiteral("detail-tabs"));
    // Each title gets an empty page, a slot for showPages() or setPermanentPage() to replace.
    for (int index = 0; index < tabTitles.size(); ++index)
        m_tabs->addWidget(new QWidget);
    m_tabBar = new VxSolidTabBar(tabTitles, m_tabs);
    m_tabBar->setObjectName(QStringLiteral("detail-tab-bar"));
    // Records the user's tab so showPages() can put it back.
    connect(m_tabBar, &VxSolidTabBar::currentChanged, this, [this](int index) { m_selectedTab = index; });

    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabBar);
    layout->addWidget(m_tabs, 1);
    return view;
}

void TabbedDetailPage::loadAfterFirstPaint(std::function<void()> load) {
    // The load is tied to the busy indicator view, which is the current view while loading.
    afterFirstPaint(m_views->widget(LoadingView), std::move(load));
}

bool TabbedDetailPage::isLoading() const {
    return m_views->currentIndex() == LoadingView;
}

void TabbedDetailPage::selectTab(int index) {
    // Out-of-range indexes are ignored. A valid one goes through the tab bar, so its
    // currentChanged handler keeps m_selectedTab in step.
    if (index >= 0 && index < m_tabs->count())
        m_tabBar->setCurrentIndex(index);
}

void TabbedDetailPage::setPermanentPage(int index, QWidget* page) {
    // showPages() skips null entries, so a page set here survives later calls that pass null at
    // its index.
    replacePage(index, page);
}

void TabbedDetailPage::showActiveToggle(bool active) {
    m_activeToggle->setText(activeToggleText(active));
    m_activeToggle->show();
}

void TabbedDetailPage::showNotFound() {
    // The placeholder title comes back and both header actions are hidden, so nothing can act on a
    // record that was not found.
    m_title->setText(m_placeholderTitle);
    m_edit->hide();
    m_activeToggle->hide();
    m_views->setCurrentIndex(NotFoundView);
}

void TabbedDetailPage::showPages(const QString& title, const QList<QWidget*>& pages) {
    m_title->setText(title);
    m_edit->show();
    // Read before any page is replaced, so the swaps cannot disturb the value restored below.
    const int selected = m_selectedTab;
    // The focused control goes with the tab it was on; the keyboard user is put back on that tab.
    const bool focusWasInTabs = m_tabs->isAncestorOf(QApplication::focusWidget());
    {
        // Swapping pages moves the stack's current page; the user's choice is restored below.
        const QSignalBlocker blocker(m_tabBar);
        // A null entry keeps the page already at that index.
        for (int index = 0; index < pages.size(); ++index)
            if (pages[index])
                replacePage(index, pages[index]);
        // The stack is put back on the user's tab while the bar's signals are still blocked.
        m_tabs->setCurrentIndex(selected);
    }
    m_selectedTab = selected;
    // With signals live again, the bar catches up to the restored tab.
    m_tabBar->setCurrentIndex(selected);
    m_views->setCurrentIndex(DetailView);
    // The old focused widget went with its page, so focus returns to the current tab only if it
    // was inside the tabs before.
    if (focusWasInTabs)
        m_tabBar->focusCurrent();
}

// The old page may be running the very callback that led here, so it is deleted later.
void TabbedDetailPage::replacePage(int index, QWidget* page) {
    // The old page is hidden and unparented before deleteLater, so it neither shows nor stays
    // reachable through the stack in the meantime.
    QWidget* old = m_tabs->widget(index);
    m_tabs->insertWidget(index, page);
    m_tabs->removeWidget(old);
    old->hide();
    old->setParent(nullptr);
    old->deleteLater();
}

} // namespace vexlow
