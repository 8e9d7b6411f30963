#pragma once

#include "core/minimum_wage/minimum_wage_service.h"

#include <QHash>
#include <QString>

namespace vexlow {

// What the employee list shows of one employee's minimum wage check: nothing when the pay meets it today
// and at the next change.
struct MinimumWageFlag {
    enum class Level { None, BelowAtNextChange, BelowToday };

    Level level = Level::None;
    QString tip; // both checks in words
};

namespace employee_minimum_wage_flags {

// The flag of each employee below the minimum wage today or at the next change, by employee id.
QHash<qint64, MinimumWageFlag> flagsOf(const CompanyMinimumWageCheck& check);

} // namespace employee_minimum_wage_flags
} // namespace vexlow
