#pragma once

#include "shared/controls/list_table_view.h"

namespace vexlow {

// The employee table: the indicator, status and action columns at fixed widths and the rest sharing
// the width as name 3 : job title 2 : pay rate 2 : cost 2.
class EmployeeListView final : public ListTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeListView)

public:
    static constexpr int kIndicatorWidth = 44; // room for a marker and a minimum wage warning
    static constexpr int kStatusWidth = 90;
    static constexpr int kActionWidth = 64;

    explicit EmployeeListView(QWidget* parent = nullptr);

signals:
    void employeeClicked(qint64 employeeId);
};

} // namespace vexlow
