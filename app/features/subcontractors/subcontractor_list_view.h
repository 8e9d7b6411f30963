#pragma once

#include "shared/controls/list_table_view.h"

namespace vexlow {

// The subcontractor table: name, trade and rate share the width 3 : 2 : 2 beside the fixed insurance,
// VAT and action columns.
class SubcontractorListView final : public ListTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubcontractorListView)

public:
    static constexpr int kInsuranceWidth = 100;
    static constexpr int kVatWidth = 56;
    static constexpr int kActionWidth = 64;

    explicit SubcontractorListView(QWidget* parent = nullptr);
};

} // namespace vexlow
