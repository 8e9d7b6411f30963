#pragma once

#include "core/models/subcontractor.h"

#include <QDate>
#include <QStringList>

namespace vexlow::job_cost_warnings {

// One line per insurance policy that has lapsed by `today` ("Public liability insurance expired
// 03/01/2026") or lapses before `workEnd` ("... expires 10/02/2026, before the work ends"); "No insurance
// recorded" when no policy has an expiry date.
QStringList insurance(const Subcontractor& subcontractor, const QDate& today, const QDate& workEnd);

} // namespace vexlow::job_cost_warnings
