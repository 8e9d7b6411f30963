#pragma once

#include <QDate>

namespace vexlow {

// The work a job needs, as the user states it: hours (days are turned into hours at the company's hours per
// day), and when it starts.
struct JobWork {
    double hours = 0;
    double hoursPerDay = 8;        // the company's weekly hours over its working days
    double workingDaysPerWeek = 5; // the company's
    QDate start;

    double days() const { return hoursPerDay > 0 ? hours / hoursPerDay : 0; }
    // The day the work ends: its days, rounded up, counted over the company's working week from the start.
    QDate end() const;
};

} // namespace vexlow
