#pragma once

#include "core/reporting/compare_cost_entries.h"

#include <QList>
#include <QTableView>

namespace vexlow {

// The comparison table under the chart: a column per selected employee headed by the first word of the
// name, a row per cost component and "TOTAL (annual)" in bold on grey; the label column twice as wide as
// each employee's.
class SummaryTable final : public QTableView {
    Q_OBJECT

public:
    explicit SummaryTable(const QList<CmpEntry>& selected, QWidget* parent = nullptr);
};

} // namespace vexlow
