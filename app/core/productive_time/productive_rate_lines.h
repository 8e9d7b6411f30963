#pragma once

#include "core/productive_time/productive_rate.h"

#include <QList>
#include <QString>

namespace vexlow {

// One line of the "Per productive hour" figures: what it is and its value as shown.
struct ProductiveRateLine {
    QString key; // stable name for screens and tests: "paid-hours", "holiday", ..., "charge-out"
    QString label;
    QString value;
};

// How the allowances were chosen, for the labels.
struct ProductiveRateBasis {
    TimeAllowances allowances;
    ChargeOutTerms terms;
    bool sickDaysAreCompanyAverage = false;
};

// Paid hours, each deduction in hours (shown negative), productive hours, cost per paid hour, cost per
// productive hour and the charge-out rate; a figure that cannot be had reads "—".
QList<ProductiveRateLine> productiveRateLines(const ProductiveRate& rate, const ProductiveRateBasis& basis);

// "1,856.0 hours".
QString hoursText(double hours);

} // namespace vexlow
