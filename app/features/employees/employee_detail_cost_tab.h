#pragma once

#include "core/costing/labour_cost_breakdown.h"
#include "shared/controls/cost_breakdown_table.h"

#include <QWidget>
#include <functional>

namespace vexlow::employee_detail {

struct EmployeeDetail;

// The rows of the cost table in their order; the optional ones only when above 0, and the pay that
// SSP replaced as a negative amount.
QList<CostLine> costLines(const LabourCostBreakdown& cost);
// "True cost is 34.1% above base pay".
QString costAboveBaseText(const LabourCostBreakdown& cost);

// The employee's true cost for the chosen period, from the annual model with the tax year's confirmed
// SSP; choosing another period hands it to `periodChosen`, which reloads the screen.
class CostSummaryTab final : public QWidget {
    Q_OBJECT

public:
    CostSummaryTab(const EmployeeDetail& detail, const QString& period,
                   std::function<void(const QString&)> periodChosen, QWidget* parent = nullptr);
};

} // namespace vexlow::employee_detail
