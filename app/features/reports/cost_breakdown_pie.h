#pragma once

#include "core/reporting/chart_cost_entries.h"

class QWidget;

namespace vexlow {

// The cost components of one employee (or of all of them) as a pie with the share on each slice, and beside
// it the amounts, shares and total.
QWidget* costBreakdownPie(const VizEmpEntry& shown);

} // namespace vexlow
