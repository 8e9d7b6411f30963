/*
 * Sets up the project table: its column widths, the action column and id role it passes to
 * ListTableView, and a badge painter for the status column.
 */
#include "features/projects/project_list_view.h"

#include "features/projects/project_list_model.h"
#include "shared/controls/widget_stamp_delegate.h"

namespace vexlow {

ProjectListView::ProjectListView(QWidget* parent)
    : ListTableView({ColumnWidth::fixed(kIconWidth), 3, 2, ColumnWidth::fixed(kStatusWidth),
                     ColumnWidth::fixed(kReferenceWidth), ColumnWidth::fixed(kActionWidth)},
                    ProjectListModel::ActionColumn, ProjectListModel::ProjectIdRole, parent) {
    setAccessibleName(QStringLiteral("Projects"));
    setObjectName(QStringLiteral("project-table"));
    // Status cells are painted as badges by this delegate instead of as plain text.
    setItemDelegateForColumn(ProjectListModel::StatusColumn, statusBadgeDelegate(this));
}

} // namespace vexlow
