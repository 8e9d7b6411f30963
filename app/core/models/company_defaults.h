#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/stored_codes.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vexlow {

// One version of a company's defaults and statutory rates (table `company_defaults`); the version
// with the greatest effective date is in force. Member defaults equal the column defaults.
struct CompanyDefaults {
    std::optional<qint64> id;
    qint64 companyId = 0;
    double defaultWeeklyHours = 40;
    double defaultWorkingDaysPerWeek = 5;
    double defaultHolidayEntitlement = 28;
    QString defaultHolidayCalcMethod = codes::kHolidayFixedDays;
    QString defaultPayPeriod = codes::kPeriodMonthly;
    QString defaultPensionBasis = codes::kPensionQualifying;
    double defaultEmployerPensionPct = 3;
    double pensionLowerThreshold = 6240;
    double pensionUpperThreshold = 50270;
    double niSecondaryThreshold = 5000;
    double employerNiRate = 15;
    bool employmentAllowanceEnabled = false;
    double employmentAllowanceAmount = 10500;
    double sspWeeklyRate = 123.25;
    bool apprenticeshipLevyEnabled = false;
    double defaultOvertimeMultiplier = 1.5;
    double defaultUniformPpe = 0;
    double defaultTraining = 0;
    double defaultTools = 0;
    double defaultRecruitment = 0;
    double defaultTravel = 0;
    QDateTime effectiveDate;

    // Requires company_id, every number, the texts and effective_date; created_at is checked when
    // present but not kept.
    static CompanyDefaults fromMap(const Row& row);
    // Every column but created_at (the table has no updated_at).
    Row toMap() const;
};

} // namespace vexlow
