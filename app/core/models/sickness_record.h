#pragma once

#include "core/database/row_cursor.h"
#include "core/database/sqlite_connection.h"
#include "core/models/stored_codes.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <set>

namespace vexlow {

// ISO weekday numbers, 1 = Monday ... 7 = Sunday.
using Weekdays = std::set<int>;

// Sickness dates are stored as the calendar date at midnight UTC, "yyyy-MM-ddT00:00:00.000Z", so that
// text order and date order agree. The calendar date is the one the value has in its own time zone.
QString sicknessDateText(const QDateTime& date);
// Reads a sickness date. Texts with a zone keep their UTC calendar date (reading them as local time
// could move them to another day); texts without one are local. None when the text is not a date.
std::optional<QDateTime> parseSicknessDate(const QString& text);

// One sickness absence of an employee at a company (table `employee_sickness`): what a save stores.
struct SicknessRecord {
    std::optional<qint64> id;
    qint64 employeeId = 0;
    qint64 companyId = 0;
    QDateTime startDate;
    QDateTime endDate;
    Weekdays qualifyingWeekdays;
    std::optional<double> averageWeeklyEarnings;
    double amount = 0;
    QString status = codes::kSicknessEstimate; // estimate or paid
    QString notes;
    std::optional<QList<QDateTime>> sspDates;         // none: no exact SSP days recorded
    QString calculationBasis = codes::kBasisStandard; // standard, earnings, manual or legacy
    std::optional<qint64> qualifyingDays; // as stored; a save counts the days afresh from the dates

    // Requires employee_id, company_id, start_date, end_date, qualifying_weekdays, amount and status;
    // a missing calculation_basis reads "legacy". qualifying_days is read as stored but never written back.
    static SicknessRecord fromMap(const Row& row);
    // The same columns read from the cursor's current row.
    static SicknessRecord fromCursor(const RowCursor& cursor);
    // Every column but id, qualifying_days and created_at, in stored form: dates as sicknessDateText,
    // weekdays ascending and ","-joined, ssp_dates as a sorted JSON array or NULL, notes trimmed,
    // updated_at now.
    Row toMap() const;

    // "1,2,3,4,5".
    QString weekdaysText() const;
};

} // namespace vexlow
