#pragma once

#include "core/costing/labour_cost_breakdown.h"
#include "core/database/sqlite_connection.h"
#include "core/models/company_defaults.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"
#include "core/reporting/period_cost_service.h"
#include "core/reporting/report_config.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <optional>

namespace vexlow {

// What the Employee Cost Report prints. Without a date range it holds the current record with its annual
// and monthly cost; with one, the pay bands of the period and their sum.
struct EmployeeCostReportData {
    Employee employee;
    QByteArray photo; // the photograph file's bytes; empty when the employee has none on disk
    bool hasDateRange = false;

    // Without a date range.
    EmploymentRecord record;
    LabourCostBreakdown annual;
    LabourCostBreakdown monthly;

    // With a date range.
    QDate from;
    QDate to;
    QList<CostBand> bands;
    LabourCostBreakdown periodTotal;
    int periodDays = 0;
};

namespace report_data {

// None when the employee does not exist, has no current record at the company (without a range) or no pay
// band inside the period (with one). An open start reads as 1 January 2000 and an open end as `now`.
// Throws StateError when a photograph on disk cannot be read.
std::optional<EmployeeCostReportData> employeeCost(SqliteConnection& connection, qint64 companyId,
                                                   const CompanyDefaults& defaults, qint64 employeeId,
                                                   const ReportConfig& config, const QDateTime& now);

} // namespace report_data
} // namespace vexlow
