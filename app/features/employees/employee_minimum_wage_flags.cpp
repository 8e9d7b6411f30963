/*
 * Turns a company's minimum wage check into the flags the employee list shows, keyed by employee
 * id. Only employees below the minimum today or at the next change get an entry.
 */
#include "features/employees/employee_minimum_wage_flags.h"

#include "core/minimum_wage/minimum_wage_texts.h"

namespace vexlow::employee_minimum_wage_flags {

QHash<qint64, MinimumWageFlag> flagsOf(const CompanyMinimumWageCheck& check) {
    QHash<qint64, MinimumWageFlag> flags;
    for (const EmployeeMinimumWageCheck& employee : check.employees) {
        if (!employee.today.isBelow() && !employee.atNextChange.isBelow())
            continue;
        // Being below today outranks being below at the next change, so an employee below on both
        // checks gets BelowToday.
        const MinimumWageFlag::Level level = employee.today.isBelow()
                                                 ? MinimumWageFlag::Level::BelowToday
                                                 : MinimumWageFlag::Level::BelowAtNextChange;
        flags.insert(employee.employeeId,
                     {level, QStringLiteral("Minimum wage: ") + minimum_wage_texts::summary(employee)});
    }
    return flags;
}

} // namespace vexlow::employee_minimum_wage_flags
