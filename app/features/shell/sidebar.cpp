/*
 * Builds the left navigation column: a company selector, a scrolling list of navigation rows and a
 * Settings row at the foot, with one-pixel grey lines between them. Rows made from the navigation
 * entries emit indexChosen with their entry's index. The Companies and Settings rows emit their
 * own signals, so the shell decides what each one opens. m_indexed holds only the indexed rows, in
 * navigationEntries order, and setSelectedIndex highlights by position in that list.
 */
#include "features/shell/sidebar.h"

#include "features/shell/company_selector.h"
#include "features/shell/navigation_entries.h"
#include "features/shell/sidebar_item.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QFrame>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vexlow {
namespace {

QFrame* greyLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::cssColor(AppTheme::kBorderGrey)));
    return line;
}

} // namespace

Sidebar::Sidebar(AppState& state, QWidget* parent)
    : QWidget(parent), m_selector(new CompanySelector(state, this)) {
    setObjectName(QStringLiteral("sidebar"));
    setFixedWidth(180);

    auto* entries = new QWidget;
    entries->setAutoFillBackground(false);
    auto* entryLayout = new QVBoxLayout(entries);
    entryLayout->setContentsMargins(0, 4, 0, 4);
    entryLayout->setSpacing(0);
    const auto addIndexed = [&](const NavItem& item) {
        auto* entry = new SidebarItem(item.icon(), item.label, entries);
        // item is only a reference for this call, so its index is copied into the lambda to keep
        // each row's value after construction.
        connect(entry, &SidebarItem::clicked, this, [this, index = item.index] { emit indexChosen(index); });
        m_indexed.append(entry);
        entryLayout->addWidget(entry);
    };
    const QList<NavItem>& nav = navigationEntries();
    // The first entry sits above Companies and the rest below it; nav.first() needs the list to be
    // non-empty.
    addIndexed(nav.first());
    auto* companies = new SidebarItem(icons::business(), QStringLiteral("Companies"), entries);
    connect(companies, &SidebarItem::clicked, this, &Sidebar::companiesChosen);
    entryLayout->addWidget(companies);
    // Starts at 1 because the first entry was already added above Companies.
    for (qsizetype i = 1; i < nav.size(); ++i)
        addIndexed(nav.at(i));
    // Keeps the rows packed at the top when the column is taller than the list.
    entryLayout->addStretch();

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(entries);
    // Resizable so the rows take the scroll area's full width; with the horizontal bar always off,
    // the rows never scroll sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // Tab goes from the company straight to the first entry
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes the scroll area and its viewport transparent, so the grey that paintEvent fills shows
    // behind the rows.
    scroll->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));

    auto* settings = new SidebarItem(icons::settings(), QStringLiteral("Settings"), this);
    connect(settings, &SidebarItem::clicked, this, &Sidebar::settingsChosen);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_selector);
    layout->addWidget(greyLine(this));
    layout->addWidget(scroll, 1);
    layout->addWidget(greyLine(this));
    layout->addWidget(settings);
    layout->addSpacing(4);
}

void Sidebar::setSelectedIndex(int index) {
    // Compares each row's position in m_indexed with index, so an out-of-range value such as -1
    // leaves no row selected.
    for (SidebarItem* entry : std::as_const(m_indexed))
        entry->setSelected(m_indexed.indexOf(entry) == index);
}

void Sidebar::refreshCompanies() {
    m_selector->refresh();
}

void Sidebar::paintEvent(QPaintEvent* /*event*/) {
    // Fills the whole column with the frame grey on every paint.
    QPainter(this).fillRect(rect(), QColor(AppTheme::kFrameGrey));
}

} // namespace vexlow
