#include "features/projects/project_list_view.h"

#include "features/projects/project_list_model.h"
#include "shared/controls/read_only_table.h"
#include "shared/controls/stamp_delegates.h"

namespace vexlow {

ProjectListView::ProjectListView(QWidget* parent) : PlaceholderTableView(parent) {
    setObjectName(QStringLiteral("project-table"));
    setUpOpenableRows(kRowHeight);
    m_columns =
        new ColumnShares(this, {ColumnWidth::fixed(kIconWidth), 3, 2, ColumnWidth::fixed(kStatusWidth),
                                ColumnWidth::fixed(kReferenceWidth), ColumnWidth::fixed(kActionWidth)});
    setItemDelegateForColumn(ProjectListModel::StatusColumn, statusBadgeDelegate(this));
    addRowButton(ProjectListModel::ActionColumn,
                 [this](const QModelIndex& index) { emit rowOpened(index.row()); });
}

void ProjectListView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    m_columns->apply();
}

} // namespace vexlow
