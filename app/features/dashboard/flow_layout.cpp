/*
 * A QLayout that places its items in rows at their size hints and starts a new row when the next
 * item would pass the right edge. One routine, arrange, serves two callers: heightForWidth uses it
 * to measure without moving anything, and setGeometry uses it to place the items. The layout owns
 * its items and deletes them when it is destroyed.
 */
#include "features/dashboard/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace vexlow {

FlowLayout::FlowLayout(int spacing, QWidget* parent) : QLayout(parent), m_gap(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
    // takeAt returns null once the list is empty, which ends the loop after every item has been
    // deleted.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
}

QLayoutItem* FlowLayout::takeAt(int index) {
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// The minimum is the largest single item plus the margins, because with wrapping any item may end
// up alone on its own line.
QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem* item : m_items) {
        const QSize hint = item->sizeHint().boundedTo(QSize(area.width(), QWIDGETSIZE_MAX));
        // A row wraps only if it already holds an item, so an item wider than the area still gets
        // a row of its own. With a width of 100, a gap of 8 and items 60 wide, the second item
        // would start at 68; since 68 + 60 > 100, it moves to the next row.
        if (x > area.x() && x + hint.width() > area.right() + 1) {
            x = area.x();
            y += lineHeight + m_gap;
            lineHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + m_gap;
        lineHeight = std::max(lineHeight, hint.height());
    }
    // The height is counted from the top of `rect` and includes the bottom margin.
    return y + lineHeight - rect.y() + contentsMargins().bottom();
}

} // namespace vexlow
