/*
 * Builds the employee table on ListTableView from seven column widths, the action column and the
 * id role. It then gives the indicator and status columns their own delegates and passes each
 * opened row on as employeeClicked, which is the only signal the table adds.
 */
#include "features/employees/employee_list_view.h"

#include "features/employees/employee_list_delegates.h"
#include "features/employees/employee_list_model.h"
#include "shared/controls/widget_stamp_delegate.h"

namespace vexlow {

EmployeeListView::EmployeeListView(QWidget* parent)
    : ListTableView({ColumnWidth::fixed(kIndicatorWidth), 3, 2, 2, 2, ColumnWidth::fixed(kStatusWidth),
                     ColumnWidth::fixed(kActionWidth)},
                    EmployeeListModel::ActionColumn, EmployeeListModel::EmployeeIdRole, parent) {
    setAccessibleName(QStringLiteral("Employees"));
    setObjectName(QStringLiteral("employee-table"));
    setItemDelegateForColumn(EmployeeListModel::IndicatorColumn, new IndicatorDelegate(this));
    setItemDelegateForColumn(EmployeeListModel::StatusColumn, statusBadgeDelegate(this));
    connect(this, &ListTableView::rowOpened, this, &EmployeeListView::employeeClicked);
}

} // namespace vexlow
