#pragma once

#include "shared/controls/placeholder_table_view.h"

namespace vexlow {

class ColumnShares;

// The employee table: fixed-height rows, alternately white and grey, the indicator, status and action
// columns at fixed widths and the rest sharing the width as name 3 : job title 2 : pay rate 2 : cost 2.
// A click anywhere on a row opens it; so do Enter and Space on the current row (see CardList).
class EmployeeListView final : public PlaceholderTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeListView)

public:
    static constexpr int kIndicatorWidth = 28;
    static constexpr int kStatusWidth = 90;
    static constexpr int kActionWidth = 64;
    static constexpr int kRowHeight = 28;

    explicit EmployeeListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

signals:
    void employeeClicked(qint64 employeeId);

private:
    ColumnShares* m_columns;
};

} // namespace vexlow
