#include "features/employees/employee_list_view.h"

#include "features/employees/employee_list_delegates.h"
#include "features/employees/employee_list_model.h"
#include "shared/controls/read_only_table.h"
#include "shared/controls/stamp_delegates.h"

namespace vexlow {

EmployeeListView::EmployeeListView(QWidget* parent) : PlaceholderTableView(parent) {
    setObjectName(QStringLiteral("employee-table"));
    setUpOpenableRows(kRowHeight);
    m_columns = new ColumnShares(this, {ColumnWidth::fixed(kIndicatorWidth), 3, 2, 2, 2,
                                        ColumnWidth::fixed(kStatusWidth), ColumnWidth::fixed(kActionWidth)});

    setItemDelegateForColumn(EmployeeListModel::IndicatorColumn, new IndicatorDelegate(this));
    setItemDelegateForColumn(EmployeeListModel::StatusColumn, statusBadgeDelegate(this));
    // "View" opens the row's employee, as the row itself does.
    addRowButton(EmployeeListModel::ActionColumn, [this](const QModelIndex& index) {
        emit employeeClicked(index.data(EmployeeListModel::EmployeeIdRole).toLongLong());
    });
}

void EmployeeListView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    m_columns->apply();
}

} // namespace vexlow
