#include "features/employees/employee_list_view.h"

#include "features/employees/employee_list_delegates.h"
#include "features/employees/employee_list_model.h"
#include "shared/controls/card_list.h"
#include "shared/controls/read_only_table.h"

#include <QHeaderView>

namespace vexlow {

EmployeeListView::EmployeeListView(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("employee-table"));
    setUpReadOnlyTable(this);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    viewport()->setCursor(Qt::PointingHandCursor);

    // Fixed heights keep scrolling through thousands of rows instant.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionsClickable(false);
    m_columns = new ColumnShares(this, {ColumnWidth::fixed(kIndicatorWidth), 3, 2, 2, 2,
                                        ColumnWidth::fixed(kStatusWidth), ColumnWidth::fixed(kActionWidth)});

    setItemDelegateForColumn(EmployeeListModel::IndicatorColumn, new IndicatorDelegate(this));
    setItemDelegateForColumn(EmployeeListModel::StatusColumn, statusBadgeDelegate(this));
    WidgetStampDelegate* viewButton = textButtonDelegate(this);
    setItemDelegateForColumn(EmployeeListModel::ActionColumn, viewButton);

    // "View" opens the row's employee, as the row itself does.
    auto* cards = new CardList(
        this,
        [viewButton](const QRect& cell, const QModelIndex& index) {
            const QSize size = viewButton->sizeHint(QStyleOptionViewItem(), index).boundedTo(cell.size());
            return QList<QRect>{QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, cell)};
        },
        EmployeeListModel::ActionColumn);
    const auto open = [this](const QModelIndex& index) {
        emit employeeClicked(index.data(EmployeeListModel::EmployeeIdRole).toLongLong());
    };
    connect(cards, &CardList::rowActivated, this, open);
    connect(cards, &CardList::buttonPressed, this, open);
}

void EmployeeListView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    m_columns->apply();
}

void EmployeeListView::setPlaceholder(QWidget* placeholder) {
    delete m_placeholder;
    m_placeholder = placeholder;
    if (!placeholder)
        return;
    placeholder->setParent(viewport());
    placeholder->setCursor(Qt::ArrowCursor);
    placeholder->setGeometry(viewport()->rect());
    placeholder->show();
}

void EmployeeListView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    if (m_placeholder)
        m_placeholder->setGeometry(viewport()->rect());
}

} // namespace vexlow
