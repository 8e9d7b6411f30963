/*
 * A table view that can lay a widget over its viewport and that sets itself up for rows that open
 * something. The placeholder is sized to the viewport when it is set and again on every resize, so
 * it keeps covering the rows but never the header. addRowButton() pairs a text-button delegate in
 * one column with a CardList; the CardList's row activations and button presses both call the same
 * open callback.
 */
#include "shared/controls/placeholder_table_view.h"

#include "shared/controls/card_list.h"
#include "shared/controls/read_only_table.h"
#include "shared/controls/stamp_delegates.h"

#include <QHeaderView>

namespace vexlow {

PlaceholderTableView::PlaceholderTableView(QWidget* parent) : QTableView(parent) {}

void PlaceholderTableView::setPlaceholder(QWidget* placeholder) {
    // The previous placeholder is deleted first. The QPointer reads null if that widget was
    // already destroyed elsewhere, and deleting null does nothing.
    delete m_placeholder;
    m_placeholder = placeholder;
    if (!placeholder)
        return;
    // Parenting to the viewport rather than to the view keeps the header uncovered.
    placeholder->setParent(viewport());
    placeholder->setCursor(Qt::ArrowCursor);
    placeholder->setGeometry(viewport()->rect());
    placeholder->show();
}

void PlaceholderTableView::setUpOpenableRows(int rowHeight) {
    setUpReadOnlyTable(this);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    viewport()->setCursor(Qt::PointingHandCursor);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setSectionsClickable(false);
}

void PlaceholderTableView::addRowButton(int column, std::function<void(const QModelIndex&)> open) {
    WidgetStampDelegate* button = textButtonDelegate(this);
    setItemDelegateForColumn(column, button);
    auto* cards = new CardList(
        this,
        [button](const QRect& cell, const QModelIndex& index) {
            // The button's hit area is the delegate's preferred size, clipped to the cell and
            // centred in it.
            const QSize size = button->sizeHint(QStyleOptionViewItem(), index).boundedTo(cell.size());
            return QList<QRect>{QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, cell)};
        },
        column);
    connect(cards, &CardList::rowActivated, this, open);
    // The button index is ignored because each cell yields exactly one button rect.
    connect(cards, &CardList::buttonPressed, this, [open](const QModelIndex& index, int) { open(index); });
}

void PlaceholderTableView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    if (m_placeholder)
        m_placeholder->setGeometry(viewport()->rect());
}

} // namespace vexlow
