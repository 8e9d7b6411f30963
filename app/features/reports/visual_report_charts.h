#pragma once

#include "core/reporting/chart_cost_entries.h"

#include <QList>
#include <optional>

class QWidget;

namespace vexlow {

// The bar charts of the visual reports, each under its heading with its legend, or the empty state when
// there is nothing to draw.
namespace visual_report_charts {

// Stacked annual true cost per employee, largest first.
QWidget* employeeCosts(const QList<VizEmpEntry>& entries);
// The pie of the chosen employee's cost components, or of all employees when none is chosen.
QWidget* costBreakdown(const QList<VizEmpEntry>& entries, const std::optional<qint64>& chosen);
// Total workforce cost per company, in name order.
QWidget* companyCosts(const QList<VizCompanyEntry>& entries);
// Assigned employees and subcontractors per project.
QWidget* projectHeadcount(const QList<VizProjectEntry>& entries);

// A heading as the report panels show one.
QWidget* heading(const QString& text);

} // namespace visual_report_charts
} // namespace vexlow
