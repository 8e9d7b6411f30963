#pragma once

#include "core/reporting/chart_cost_entries.h"

#include <QList>
#include <QWidget>

namespace vexlow {

class BarChart;

// The dashboard's "Workforce True Cost — Annual (£)": stacked annual cost bars of the ten most expensive
// employees (the entries come sorted, largest first), or a hint while there are fewer than two.
class WorkforceCostChart final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WorkforceCostChart)

public:
    static constexpr int kMaxBars = 10;

    explicit WorkforceCostChart(const QList<EmpCostEntry>& entries, QWidget* parent = nullptr);

    // The chart, none while it shows the hint.
    BarChart* chart() const { return m_chart; }

private:
    BarChart* m_chart = nullptr;
};

} // namespace vexlow
