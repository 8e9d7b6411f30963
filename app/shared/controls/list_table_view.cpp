/*
 * Builds the list table: the constructor sets the view up once, hands the column widths to a
 * ColumnShares object, and lets a CardList turn clicks and key presses into one rowOpened signal
 * carrying the id read from the model under idRole. A model set through this class gets its column
 * shares applied, and a placeholder widget covers the viewport and follows its size.
 */
#include "shared/controls/list_table_view.h"

#include "shared/controls/card_list.h"
#include "shared/controls/widget_stamp_delegate.h"

#include <QHeaderView>

namespace vexlow {

ListTableView::ListTableView(const QList<ColumnWidth>& columns, int actionColumn, int idRole, QWidget* parent)
    : QTableView(parent) {
    setUpReadOnlyTable(this);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    viewport()->setCursor(Qt::PointingHandCursor);

    // Fixed heights keep scrolling through thousands of rows instant.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionsClickable(false);
    m_columns = new ColumnShares(this, columns);

    WidgetStampDelegate* viewButton = textButtonDelegate(this);
    setItemDelegateForColumn(actionColumn, viewButton);
    // "View" opens the row, as the row itself does.
    auto* cards = new CardList(
        this,
        [viewButton](const QRect& cell, const QModelIndex& index) {
            // The button's rect is its size hint clipped to the cell and centred in it; a hint 120
            // wide in a cell 90 wide gives a rect 90 wide.
            const QSize size = viewButton->sizeHint(QStyleOptionViewItem(), index).boundedTo(cell.size());
            return QList<QRect>{QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, cell)};
        },
        actionColumn);
    const auto open = [this, idRole](const QModelIndex& index) {
        emit rowOpened(index.data(idRole).toLongLong());
    };
    connect(cards, &CardList::rowActivated, this, open);
    connect(cards, &CardList::buttonPressed, this, open);
}

void ListTableView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    // Applied after the base call, so the header already has the new model's sections.
    m_columns->apply();
}

void ListTableView::setPlaceholder(QWidget* placeholder) {
    delete m_placeholder;
    m_placeholder = placeholder;
    if (!placeholder)
        return;
    placeholder->setParent(viewport());
    placeholder->setCursor(Qt::ArrowCursor);
    placeholder->setGeometry(viewport()->rect());
    placeholder->show();
}

void ListTableView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    if (m_placeholder)
        m_placeholder->setGeometry(viewport()->rect());
}

} // namespace vexlow
