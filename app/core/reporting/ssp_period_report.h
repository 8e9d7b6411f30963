#pragma once

#include "core/database/sqlite_connection.h"
#include "core/sickness/ssp_reporting_service.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace vexlow {

// One employee's SSP that falls on days of the reported period.
struct SspPeriodRow {
    qint64 employeeId = 0;
    QString name; // "First Last"
    SspReportTotals totals;
};

// The on-screen SSP report: the company's employees with sickness records and the SSP of each that falls
// inside a period, apportioned by day as in the cost reports.
namespace ssp_period_report {

inline constexpr int kGroupWidth = 110;
inline constexpr int kMinChartWidth = 500;
inline constexpr int kMaxChartWidth = 50000;

// Employees in name order; one with no paid or estimated day in from..to is left out. Throws
// InvalidArgumentError "Select an end date on or after the start date." when `to` falls on a day before
// `from`.
QList<SspPeriodRow> load(SqliteConnection& connection, qint64 companyId, const QDateTime& from,
                         const QDateTime& to);

// Totals over the rows: confirmed paid and unpaid estimates summed, apportioned when any row is.
SspReportTotals sum(const QList<SspPeriodRow>& rows);

// The chart's width for so many employees: 110 each, within 500..50000.
int chartWidth(int rowCount);

} // namespace ssp_period_report
} // namespace vexlow
