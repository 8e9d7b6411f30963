#include "core/reporting/team_cost_report_data.h"

#include "core/database/read_snapshot.h"
#include "core/database/row_cursor.h"
#include "core/employment/current_employment.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"
#include "core/reporting/period_cost_service.h"
#include "core/sickness/ssp_reporting_service.h"

#include <QHash>

namespace vexlow::report_data {
namespace {

constexpr char kTeamEmployeesSql[] =
    "SELECT DISTINCT e.* FROM employees e JOIN employment_records r ON r.employee_id = e.id "
    "WHERE r.company_id = ? AND r.is_current = 1 AND e.is_active = 1 ORDER BY e.last_name, e.first_name";

// Every employee's current record at the company, read in one pass rather than one query per employee.
QHash<qint64, EmploymentRecord> currentRecords(SqliteConnection& connection, qint64 companyId) {
    RowCursor cursor(connection, newestCurrentRecordsSql(), {companyId});
    QHash<qint64, EmploymentRecord> records;
    while (cursor.next()) {
        EmploymentRecord record = EmploymentRecord::fromCursor(cursor);
        records.insert(record.employeeId, std::move(record));
    }
    return records;
}

LabourCostBreakdown periodCost(SqliteConnection& connection, qint64 companyId,
                               const CompanyDefaults& defaults, const Employee& employee,
                               const QDateTime& from, const QDateTime& to, const QDateTime& now) {
    QList<LabourCostBreakdown> breakdowns;
    for (const CostBand& band : PeriodCostService::computePeriodCost(
             connection, companyId, from, to, defaults, employee, employee.id.value_or(0), now))
        breakdowns.append(band.breakdown);
    return PeriodCostService::sumBreakdowns(breakdowns);
}

} // namespace

QString teamEmployeesSql() {
    return QString::fromLatin1(kTeamEmployeesSql);
}

TeamCostReportData teamCost(SqliteConnection& connection, qint64 companyId, const CompanyDefaults& defaults,
                            const ReportConfig& config, const QDateTime& now) {
    TeamCostReportData data;
    data.hasDateRange = config.hasDateRange();
    const QDateTime from =
        config.from ? QDateTime(*config.from, QTime(0, 0)) : SspReportingService::taxYearStart(now);
    const QDateTime to = config.to ? QDateTime(*config.to, QTime(0, 0)) : now;
    if (data.hasDateRange) {
        data.from = from.date();
        data.to = to.date();
    }

    const ReadSnapshot snapshot(connection); // every row of the report from one state of the file
    const QHash<qint64, EmploymentRecord> records = currentRecords(connection, companyId);
    RowCursor cursor(connection, teamEmployeesSql(), {companyId});
    QList<LabourCostBreakdown> breakdowns;
    while (cursor.next()) {
        const Employee employee = Employee::fromCursor(cursor);
        const auto record = records.constFind(employee.id.value_or(0));
        if (record == records.cend())
            continue;
        const LabourCostBreakdown breakdown =
            data.hasDateRange
                ? periodCost(connection, companyId, defaults, employee, from, to, now)
                : SspReportingService::annualEmployeeCost(connection, employee, *record, defaults, now);
        data.rows.append({employee.displayName(), breakdown});
        breakdowns.append(breakdown);
    }
    data.total = PeriodCostService::sumBreakdowns(breakdowns);
    return data;
}

} // namespace vexlow::report_data
