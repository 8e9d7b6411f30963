#pragma once

#include "core/database/sqlite_connection.h"
#include "core/reporting/report_config.h"
#include "core/sickness/ssp_reporting_service.h"

#include <QDate>
#include <QDateTime>

namespace vexlow {

// What the Company Labour Overview prints: the company's active workforce and projects, and its SSP over
// the period.
struct CompanyOverviewData {
    qint64 activeEmployees = 0;      // active, with a current record at the company
    qint64 activeSubcontractors = 0; // active, with a current link to the company
    qint64 activeProjects = 0;       // status "active"
    QDate from;
    QDate to;
    SspReportTotals ssp;
};

namespace report_data {

// The period runs from the chosen start (the start of the tax year when open) to the chosen end (`now` when
// open). Throws InvalidArgumentError when it ends before it starts.
CompanyOverviewData companyOverview(SqliteConnection& connection, qint64 companyId,
                                    const ReportConfig& config, const QDateTime& now);

} // namespace report_data
} // namespace vexlow
