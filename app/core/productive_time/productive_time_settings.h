#pragma once

#include "core/database/sqlite_connection.h"
#include "core/productive_time/productive_hours.h"
#include "core/productive_time/productive_rate.h"

#include <QDateTime>
#include <optional>

namespace vexlow {

// One version of a company's productive-time settings (table `productive_time_settings`); the version
// with the greatest effective date is in force. Member defaults are those of a company that never saved
// any: no bank holidays on top (an entitlement of 28 days usually holds the 8), the company's own sickness
// average, no training days or non-productive time, a 20 % margin and no overhead recovery.
struct ProductiveTimeSettings {
    std::optional<qint64> id;
    qint64 companyId = 0;
    double bankHolidayDays = 0;
    std::optional<double> expectedSickDays; // none: the company's average of confirmed sickness
    double trainingDays = 0;
    double nonProductivePct = 0;
    double targetMarginPct = 20;
    double overheadRecoveryPct = 0;
    QDateTime effectiveDate; // invalid for the defaults of a company without a saved version

    // Requires company_id, the four numbers, the two percentages and effective_date; created_at is not kept.
    static ProductiveTimeSettings fromMap(const Row& row);
    // Every column but created_at.
    Row toMap() const;

    // The allowances with `averageSickDays` standing in for expected sick days that are not set.
    TimeAllowances allowances(double averageSickDays) const;
    ChargeOutTerms chargeOutTerms() const;
    // Why the settings cannot be stored (a negative number of days, a percentage outside its range);
    // empty when they can.
    QString problem() const;
    // The same values, whatever the id and effective date.
    bool sameValuesAs(const ProductiveTimeSettings& other) const;
};

} // namespace vexlow
