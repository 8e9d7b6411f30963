#pragma once

#include "core/minimum_wage/minimum_wage_check.h"

class QWidget;

namespace vexlow::employee_detail {

// The Cost Summary's minimum wage line: both checks in words, in red with a warning when the pay is below
// the minimum wage today, in amber when it will be at the next change.
QWidget* minimumWageLine(const EmployeeMinimumWageCheck& check);

} // namespace vexlow::employee_detail
