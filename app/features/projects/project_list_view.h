#pragma once

#include "shared/controls/list_table_view.h"

namespace vexlow {

// The project table: project and client share the width 3 : 2 beside the fixed folder icon, status,
// reference and action columns.
class ProjectListView final : public ListTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProjectListView)

public:
    static constexpr int kIconWidth = 28;
    static constexpr int kStatusWidth = 100;
    static constexpr int kReferenceWidth = 90;
    static constexpr int kActionWidth = 64;

    explicit ProjectListView(QWidget* parent = nullptr);
};

} // namespace vexlow
