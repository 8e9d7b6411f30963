/*
 * Draws one clickable sidebar row by hand: a selection or hover fill, a tinted icon, the label and
 * a dotted focus rectangle. Return and Enter click the row, and the arrow keys move focus along
 * the chain.
 */
#include "features/shell/sidebar_item.h"

#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QKeyEvent>
#include <QPainter>

namespace vexlow {

SidebarItem::SidebarItem(const QIcon& icon, const QString& label, QWidget* parent)
    : QAbstractButton(parent), m_icon(icon) {
    setText(label);
    // Derives the object name from the label, so "Settings" gives "sidebar-settings" and "Data
    // Management" gives "sidebar-data-management"; only spaces are replaced.
    setObjectName(QStringLiteral("sidebar-") + label.toLower().replace(QLatin1Char(' '), QLatin1Char('-')));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedHeight(28);
    setAccessibleName(label);
}

void SidebarItem::setSelected(bool selected) {
    m_selected = selected;
    update();
}

QSize SidebarItem::sizeHint() const {
    return {180, 28};
}

void SidebarItem::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The icon and text are white on the brand-blue selected fill and black otherwise, so both
    // stay readable.
    const QColor ink = m_selected ? QColor(AppTheme::kWhite) : QColor(AppTheme::kBlack);
    if (m_selected)
        painter.fillRect(rect(), QColor(AppTheme::kBrandBlue));
    else if (underMouse())
        painter.fillRect(rect(), QColor(0xC0, 0xBC, 0xB4));
    // Centres the 14-pixel icon vertically, so on the 28-pixel row it is drawn at y = 7.
    painter.drawPixmap(10, (height() - 14) / 2, icons::tinted(m_icon, 14, ink));
    painter.setPen(ink);
    painter.setFont(AppTheme::uiFont(11, m_selected));
    // The label starts at x = 32, clear of the icon that spans 10 to 24, and keeps 4 pixels free
    // on the right.
    painter.drawText(rect().adjusted(32, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
    if (hasFocus()) {
        painter.setPen(QPen(ink, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

// Up and Down move focus through the tab chain. Other keys, including Space, go to
// QAbstractButton, which clicks on Space.
void SidebarItem::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        return;
    case Qt::Key_Down:
        focusNextChild();
        return;
    case Qt::Key_Up:
        focusPreviousChild();
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

} // namespace vexlow
