/*
 * Paints a row of fixed text buttons in each cell of a column, using pictures from the text-button
 * painter, and gives the geometry needed to find the button under a click. Painting and
 * buttonRects() use the same layout, so clicks line up with what was drawn.
 */
#include "features/projects/row_buttons_delegate.h"

#include "shared/controls/widget_stamp_delegate.h"

#include <QPainter>

namespace vexlow {
namespace {

constexpr int kGap = 2;

} // namespace

RowButtonsDelegate::RowButtonsDelegate(QStringList labels, QObject* parent)
    : QStyledItemDelegate(parent), m_labels(std::move(labels)), m_button(textButtonDelegate(this)) {}

void RowButtonsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    paintCellBackground(painter, cell);
    // The same rectangles buttonRects() reports for clicks, so what is painted is what can be
    // pressed.
    const QList<QRect> places = buttonRects(cell.rect);
    // Pictures are made at the screen's pixel ratio so they stay sharp, while positions are in
    // logical pixels.
    const qreal ratio = painter->device()->devicePixelRatioF();
    for (int button = 0; button < places.size(); ++button)
        painter->drawPixmap(places.at(button).topLeft(), m_button->picture(m_labels.at(button), ratio));
}

QSize RowButtonsDelegate::sizeHint(const QStyleOptionViewItem& /*option*/,
                                   const QModelIndex& /*index*/) const {
    QSize total(0, 0);
    for (const QString& label : m_labels) {
        const QSize size = m_button->picture(label, 1).size();
        // Each button adds its width plus one gap, and the height is the tallest: two 40x20
        // buttons give 84x20.
        total = QSize(total.width() + size.width() + kGap, qMax(total.height(), size.height()));
    }
    return total;
}

QList<QRect> RowButtonsDelegate::buttonRects(const QRect& cell) const {
    QList<QRect> places;
    // The gap comes before each button here, so the total width matches sizeHint(), which adds it
    // after each.
    int left = cell.left() + kGap;
    for (const QString& label : m_labels) {
        // A button larger than the cell is cut down to the cell's size, and each button is centred
        // vertically.
        const QSize size = m_button->picture(label, 1).size().boundedTo(cell.size());
        places.append(QRect(QPoint(left, cell.top() + (cell.height() - size.height()) / 2), size));
        left += size.width() + kGap;
    }
    return places;
}

} // namespace vexlow
