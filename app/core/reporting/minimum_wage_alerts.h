#pragma once

#include "core/minimum_wage/minimum_wage_service.h"
#include "core/reporting/dashboard_alerts.h"

#include <QList>

namespace vexlow::dashboard_alerts {

// How far ahead a coming shortfall, or rates not entered, are announced.
inline constexpr int kMinimumWageNoticeDays = 90;

// A red chip for each employee paid below the minimum wage today; an amber one for each employee who will
// be below it at a change within 90 days; and, when rates not entered are due within 90 days, an amber note
// saying so. A chip for an employee opens that employee.
QList<Alert> minimumWageAlerts(const CompanyMinimumWageCheck& check);

} // namespace vexlow::dashboard_alerts
