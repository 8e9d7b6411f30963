#include "core/productive_time/job_work.h"

#include <algorithm>
#include <cmath>

namespace vexlow {

// The working week runs from Monday for as many days as the company works (a part day counts whole).
QDate JobWork::end() const {
    const int weekdays = std::clamp(static_cast<int>(std::ceil(workingDaysPerWeek)), 1, 7);
    int left = static_cast<int>(std::ceil(days()));
    QDate day = start;
    while (left > 0) {
        if (day.dayOfWeek() <= weekdays && --left == 0)
            break;
        day = day.addDays(1);
    }
    return day;
}

} // namespace vexlow
