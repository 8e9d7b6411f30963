/*
 * Builds the redundancy cost report. It chooses either one employee or every active employee with
 * a current record at the company, then picks each one's current record from their record versions
 * and finds their earliest start date there. Statutory redundancy and notice pay are worked out
 * only when both the date of birth and the start are known. The two pays are summed over the rows
 * that have figures, and the rows without figures are counted. The weekly pay limit is looked up
 * once for the report date.
 */
#include "core/reporting/redundancy_report_data.h"

#include "core/costing/employment_cost_inputs.h"
#include "core/database/row_cursor.h"
#include "core/employment/employment_history_service.h"
#include "core/models/employee.h"

#include <algorithm>

namespace vexlow {
namespace {

// DISTINCT keeps an employee with several current records from appearing more than once.
const char* const kEmployeesAtCompany =
    "SELECT DISTINCT e.* FROM employees e JOIN employment_records r ON r.employee_id = e.id "
    "WHERE r.company_id = ? AND r.is_current = 1 AND e.is_active = 1 ORDER BY e.last_name, e.first_name, "
    "e.id";

// Unlike the list query, this one does not filter on is_active.
const char* const kOneEmployeeAtCompany =
    "SELECT e.* FROM employees e WHERE e.id = ? AND EXISTS (SELECT 1 FROM employment_records r "
    "WHERE r.employee_id = e.id AND r.company_id = ? AND r.is_current = 1)";

// None when the employee has no current record at the company after all.
std::optional<RedundancyReportRow> rowFor(SqliteConnection& connection, qint64 companyId,
                                          const Employee& employee, const QDate& reportDate) {
    const qint64 employeeId = employee.id.value_or(0);
    const QList<EmploymentRecord> versions =
        EmploymentHistoryService::versions(connection, employeeId, companyId);
    // Versions come oldest effective date first; the newest current one is the current record.
    const auto current = std::find_if(versions.rbegin(), versions.rend(),
                                      [](const EmploymentRecord& record) { return record.isCurrent; });
    // An employee returned by the query can still lack a current version here, and such an
    // employee is skipped.
    if (current == versions.rend())
        return std::nullopt;
    RedundancyReportRow row;
    row.employeeId = employeeId;
    row.name = employee.displayName();
    row.jobTitle = current->jobTitle;
    row.annualBasePay = annualBasePay(*current);
    if (employee.dateOfBirth && employee.dateOfBirth->date().isValid())
        row.dateOfBirth = employee.dateOfBirth->date();
    // Non-current versions count too. Versions starting in year 3 and in year 1 give a service
    // start in year 1, and invalid start dates are ignored.
    for (const EmploymentRecord& version : versions) {
        const QDate started = version.startDate.date();
        if (started.isValid() && (!row.serviceStart || started < *row.serviceStart))
            row.serviceStart = started;
    }
    // A row without figures is still listed and is counted as lacking data.
    if (row.dateOfBirth && row.serviceStart)
        row.figures =
            StatutoryRedundancy::figures(*row.dateOfBirth, *row.serviceStart, row.annualBasePay, reportDate);
    return row;
}

} // namespace

std::optional<RedundancyReportData> redundancyReportData(SqliteConnection& connection, qint64 companyId,
                                                         const std::optional<qint64>& employeeId,
                                                         const QDate& reportDate) {
    RedundancyReportData data;
    data.reportDate = reportDate;
    data.weeklyPayLimit = StatutoryRedundancy::weeklyPayLimit(reportDate);
    RowCursor cursor =
        employeeId ? RowCursor(connection, QLatin1String(kOneEmployeeAtCompany), {*employeeId, companyId})
                   : RowCursor(connection, QLatin1String(kEmployeesAtCompany), {companyId});
    while (cursor.next()) {
        const std::optional<RedundancyReportRow> row =
            rowFor(connection, companyId, Employee::fromCursor(cursor), reportDate);
        if (!row)
            continue;
        if (row->figures) {
            data.redundancyPayTotal += row->figures->redundancyPay;
            data.noticePayTotal += row->figures->noticePay;
        } else {
            ++data.notEnoughDataCount;
        }
        data.rows.append(*row);
    }
    // Only a request for a single employee turns an empty result into none; a company with no
    // matching employees still gets a report with no rows.
    if (employeeId && data.rows.isEmpty())
        return std::nullopt;
    return data;
}

} // namespace vexlow
