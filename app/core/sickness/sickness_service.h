#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/sickness_record.h"

#include <QDateTime>
#include <QList>
#include <optional>

namespace vexlow {

// Sickness absences of an employee at a company and the statutory sick pay rules.
// Rule failures raise InvalidArgumentError, conflicts with stored records StateError, both with
// messages shown to the user unchanged; database failures pass through.
// The pure rules live in ssp_rules.cpp, the stored records in sickness_service.cpp.
class SicknessService {
public:
    SicknessService() = delete;

    // The calendar date the value has in its own time zone, at midnight UTC.
    static QDateTime dateOnly(const QDateTime& value);
    // Every date from start to end inclusive whose weekday is in the set, ascending.
    static QList<QDateTime> qualifyingDates(const QDateTime& start, const QDateTime& end,
                                            const Weekdays& weekdays);
    // Weekly statutory rate in pounds of the tax year holding the date (2025/26 and 2026/27 only).
    static double weeklyRate(const QDateTime& date);
    // The weekly rate of the date, limited from 6 April 2026 to 80 % of the average weekly earnings when
    // they are given.
    static double cappedWeeklyRate(const QDateTime& date, const std::optional<double>& averageWeeklyEarnings);
    // SSP in pounds for the chosen days of the absence; earnings only for the "earnings" basis.
    // Each Sunday-to-Saturday week is rounded up to a whole penny once.
    static double estimateSelected(const QDateTime& start, const QDateTime& end, const Weekdays& weekdays,
                                   const QList<QDateTime>& sspDates,
                                   std::optional<double> averageWeeklyEarnings);

    // All sickness records of the employee at the company, newest start first, then newest id.
    static QList<SicknessRecord> list(SqliteConnection& connection, qint64 employeeId, qint64 companyId);
    // All sickness records at the company, in the same order.
    static QList<SicknessRecord> listForCompany(SqliteConnection& connection, qint64 companyId);
    // Checks the record, then inserts it (no id) or updates it (scoped by id, employee and company)
    // together with its audit row in one transaction.
    static void save(SqliteConnection& connection, const SicknessRecord& record);
    // Deletes the record, scoped by employee and company, with its audit row in one transaction.
    static void deleteRecord(SqliteConnection& connection, qint64 id, qint64 employeeId, qint64 companyId);

private:
    // True when the dates, reduced to calendar dates, are distinct and all among the qualifying dates.
    static bool isDistinctSelection(const QList<QDateTime>& sspDates, const QList<QDateTime>& qualifying);
    static void requireValidEarnings(const std::optional<double>& averageWeeklyEarnings);
};

} // namespace vexlow
