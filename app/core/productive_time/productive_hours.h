#pragma once

#include <QString>

namespace vexlow {

// The hours side of one employment: what the year pays for and how holiday is given.
struct WorkingTime {
    double contractedHoursPerWeek = 0;
    double regularOvertimeHoursPerWeek = 0;
    double workingDaysPerWeek = 0;
    QString holidayCalcMethod; // "percentage", else fixed days
    double holidayEntitlementDays = 0;
};

// What a company expects to lose of each employee's year besides holiday: days at the employee's hours per
// day, and a percentage of what is left.
struct TimeAllowances {
    double bankHolidayDays = 0; // on top of the holiday entitlement
    double sickDays = 0;
    double trainingDays = 0;
    double nonProductivePct = 0; // travel between sites, yard time, admin
};

// The year of one employee from paid hours down to the hours that can be charged to a job.
struct ProductiveHours {
    double paidHours = 0; // 52 weeks of contracted and regular overtime hours
    double hoursPerDay = 0;
    double holidayHours = 0;
    double bankHolidayHours = 0;
    double sickHours = 0;
    double trainingHours = 0;
    double nonProductiveHours = 0;
    double productiveHours = 0; // may be 0 or below: then problem() says why nothing is costed per hour

    // Why the hours cannot carry a cost per hour; empty when they can.
    QString problem() const;
};

// Paid hours less holiday (fixed days at the hours of a day, or the share of paid hours that the accrued
// percentage represents: paid x r / (1 + r)), bank holidays, sick and training days, then the
// non-productive percentage of what is left. Regular overtime hours are paid hours, as their pay is part of
// the true cost; the hours of a day are the contracted hours over the working days.
ProductiveHours productiveHours(const WorkingTime& time, const TimeAllowances& allowances);

} // namespace vexlow
