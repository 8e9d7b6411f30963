/*
 * Sickness records, read for one employee or a whole company, are totalled over a period by
 * reducing its bounds to calendar dates and handing them to the whole-pence apportioning of
 * ssp_shares, then converting to pounds.
 */
#include "core/sickness/ssp_reporting_service.h"

#include "core/sickness/sickness_service.h"
#include "core/sickness/ssp_day_shares.h"

namespace vexlow {

QDateTime SspReportingService::taxYearStart(const QDateTime& now) {
    const QDate today = now.date();
    const QDate thisYearsStart(today.year(), 4, 6);
    // A date before 6 April belongs to the previous tax year, so 2 February gives 6 April of the
    // year before, while 6 April itself starts its own year; the result is at local midnight.
    return QDateTime(today < thisYearsStart ? thisYearsStart.addYears(-1) : thisYearsStart, QTime(0, 0));
}

SspReportTotals SspReportingService::summarise(const QList<SicknessRecord>& records, const QDateTime& from,
                                               const QDateTime& to) {
    return ssp_shares::totalsInPence(records, SicknessService::dateOnly(from).date(),
                                     SicknessService::dateOnly(to).date())
        .inPounds();
}

SspReportTotals SspReportingService::forEmployee(SqliteConnection& connection, qint64 employeeId,
                                                 qint64 companyId, const QDateTime& from,
                                                 const QDateTime& to) {
    return summarise(SicknessService::list(connection, employeeId, companyId), from, to);
}

SspReportTotals SspReportingService::forCompany(SqliteConnection& connection, qint64 companyId,
                                                const QDateTime& from, const QDateTime& to) {
    return summarise(SicknessService::listForCompany(connection, companyId), from, to);
}

} // namespace vexlow
