#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/row_reader.h"
#include "core/models/stored_codes.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vexlow {

// A saved estimate of the quick calculator (table `quick_calculations`). Every input has the value a
// missing or null column reads as, so a row written by an older version still loads whole.
struct QuickCalculation {
    std::optional<qint64> id;
    std::optional<qint64> companyId; // none: kept apart from every company
    QString label;
    QString description;
    QString payType = codes::kPayHourly;
    double payRate = 0;
    QString payPeriod = codes::kPeriodMonthly;
    double hoursPerWeek = 40;
    double workingDaysPerWeek = 5;
    double overtimeRateMultiplier = 1.5;
    double overtimeHoursPerWeek = 0;
    double holidayEntitlement = 28;
    QString holidayCalcMethod = codes::kHolidayFixedDays;
    double employerPensionPct = 3;
    QString pensionBasis = codes::kPensionQualifying;
    double niSecondaryThreshold = 5000;
    double employerNiRate = 15;
    double pensionLowerThreshold = 6240;
    double pensionUpperThreshold = 50270;
    double uniformPpe = 0;
    double training = 0;
    double tools = 0;
    double recruitment = 0;
    double travel = 0;
    double otherOverhead = 0;
    double sspDays = 0;
    double sspDailyRate = 23.35;
    std::optional<QString> bonusLines; // JSON text: [{"type", "frequency", "amount"}, ...]
    double totalCostWeekly = 0;
    double totalCostMonthly = 0;
    double totalCostAnnual = 0;
    std::optional<QDateTime> createdAt;

    // From a row map or a cursor row. Only a value of the wrong kind fails (ConversionError); a missing
    // one takes the member's value above.
    static QuickCalculation fromMap(const rows::Source& row);
    // Every column the calculator writes; the others are left to their database defaults.
    Row toMap() const;
};

} // namespace vexlow
