#pragma once

#include "shared/controls/placeholder_table_view.h"

namespace vexlow {

class ColumnShares;

// The project table: fixed-height rows, alternately white and grey; project and client share the width
// 3 : 2, the folder icon, status, reference and "View" columns are fixed. A click on a row or its "View"
// opens it; so do Enter and Space on the current row (see CardList).
class ProjectListView final : public PlaceholderTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProjectListView)

public:
    static constexpr int kIconWidth = 28;
    static constexpr int kStatusWidth = 100;
    static constexpr int kReferenceWidth = 90;
    static constexpr int kActionWidth = 64;
    static constexpr int kRowHeight = 28;

    explicit ProjectListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

signals:
    // A row of the view's model.
    void rowOpened(int row);

private:
    ColumnShares* m_columns;
};

} // namespace vexlow
