#pragma once

#include "core/minimum_wage/minimum_wage_check.h"
#include "core/models/subcontractor.h"

#include <QDate>
#include <QStringList>

namespace vexlow::job_cost_warnings {

// One line per insurance policy that has lapsed by `today` ("Public liability insurance expired
// 03/01/2026") or lapses before `workEnd` ("... expires 10/02/2026, before the work ends"); "No insurance
// recorded" when no policy has an expiry date.
QStringList insurance(const Subcontractor& subcontractor, const QDate& today, const QDate& workEnd);

// A line when the employee is paid below the minimum wage on the first day of the work ("Paid below the
// minimum wage: £9.00 an hour is ...") or from a change that falls before the work ends ("From 1 April
// 2027 paid below the minimum wage: ..."); `who` starts it when it speaks of one of several ("Kieran Doe: ").
QStringList minimumWage(const EmployeeMinimumWageCheck& check, const QDate& workEnd, const QString& who = {});

} // namespace vexlow::job_cost_warnings
