#pragma once

#include "core/costing/labour_cost_breakdown.h"
#include "core/database/sqlite_connection.h"
#include "core/models/company_defaults.h"
#include "core/reporting/report_config.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace vexlow {

struct TeamCostRow {
    QString name; // the employee's display name
    LabourCostBreakdown breakdown;
};

// What the Team Cost Report prints: one row per active employee with a current record at the company,
// by last name then first name, and the sum over all of them.
struct TeamCostReportData {
    bool hasDateRange = false;
    QDate from; // with a date range only
    QDate to;
    QList<TeamCostRow> rows;
    LabourCostBreakdown total;
};

namespace report_data {

// Without a date range each row is the employee's annual cost with confirmed SSP of the tax year to date;
// with one, the sum of the employee's pay bands from the chosen start (the start of the tax year when open)
// to the chosen end (`now` when open). An employee with no band in the period gets a row of zeros.
TeamCostReportData teamCost(SqliteConnection& connection, qint64 companyId, const CompanyDefaults& defaults,
                            const ReportConfig& config, const QDateTime& now);

} // namespace report_data
} // namespace vexlow
