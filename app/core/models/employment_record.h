#pragma once

#include "core/database/row_cursor.h"
#include "core/database/sqlite_connection.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vexlow {

// One pay version of an employee at a company (table `employment_records`); the current one has
// isCurrent set, older versions remain for history.
struct EmploymentRecord {
    std::optional<qint64> id;
    qint64 employeeId = 0;
    qint64 companyId = 0;
    QString jobTitle;
    std::optional<QString> department;
    QString payType;
    double payRate = 0;
    QString payPeriod;
    double contractedHoursPerWeek = 0;
    std::optional<double> overtimeRateMultiplier; // users take 1.5 when none
    double regularOvertimeHoursPerWeek = 0;       // column regular_overtime_hours_pw
    double holidayEntitlement = 0;
    QString holidayCalcMethod;
    double workingDaysPerWeek = 0;
    double employerPensionPct = 0;
    QString pensionBasis;
    bool isNiExempt = false;
    bool isApprentice = false;
    std::optional<QString> recruitmentSource;
    std::optional<double> recruitmentCost;
    double uniformPpe = 0;
    double training = 0;
    double tools = 0;
    double travel = 0;
    double otherOverhead = 0;
    std::optional<QString> otherOverheadNotes;
    QDateTime startDate;
    std::optional<QDateTime> endDate;
    QDateTime effectiveDate;
    bool isCurrent = true;

    // Requires the ids, the pay terms, the overheads, start_date, effective_date and created_at
    // (not kept). A file that predates regular_overtime_hours_pw reads 0 hours.
    static EmploymentRecord fromMap(const Row& row);
    // The same columns read from the cursor's current row.
    static EmploymentRecord fromCursor(const RowCursor& cursor);
    // Every column but created_at.
    Row toMap() const;
};

} // namespace vexlow
