#include "core/reporting/employee_cost_report_data.h"

#include "core/costing/labour_cost_calculator.h"
#include "core/database/row_cursor.h"
#include "core/employment/current_employment.h"
#include "core/errors.h"
#include "core/models/stored_codes.h"
#include "core/sickness/ssp_reporting_service.h"

#include <QFile>
#include <QFileInfo>

namespace vexlow::report_data {
namespace {

// A date range without a start reaches back to before any pay record the application can hold.
const QDate kOpenStart(2000, 1, 1);

std::optional<Employee> employeeById(SqliteConnection& connection, qint64 employeeId) {
    RowCursor cursor(connection, QStringLiteral("SELECT * FROM employees WHERE id = ?"), {employeeId});
    if (!cursor.next())
        return std::nullopt;
    return Employee::fromCursor(cursor);
}

// The photograph is read here, with the data, so that laying out the document touches no file. A stored path
// whose file has gone is left out; a file that is there but cannot be read is a failure the user must see.
QByteArray photoOf(const Employee& employee) {
    const QString path = employee.photoPath.value_or(QString());
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StateError(QStringLiteral("Could not read the employee photograph: ") + file.errorString());
    return file.readAll();
}

} // namespace

std::optional<EmployeeCostReportData> employeeCost(SqliteConnection& connection, qint64 companyId,
                                                   const CompanyDefaults& defaults, qint64 employeeId,
                                                   const ReportConfig& config, const QDateTime& now) {
    std::optional<Employee> employee = employeeById(connection, employeeId);
    if (!employee)
        return std::nullopt;
    EmployeeCostReportData data;
    data.hasDateRange = config.hasDateRange();
    if (!data.hasDateRange) {
        const std::optional<EmploymentRecord> record =
            currentEmploymentRecord(connection, employeeId, companyId);
        if (!record)
            return std::nullopt;
        data.record = *record;
        data.annual = SspReportingService::annualEmployeeCost(connection, *employee, *record, defaults, now);
        data.monthly = LabourCostCalculator::forPeriod(data.annual, codes::kPeriodMonthly);
    } else {
        data.from = config.from.value_or(kOpenStart);
        data.to = config.to.value_or(now.date());
        data.bands = PeriodCostService::computePeriodCost(
            connection, companyId, QDateTime(data.from, QTime(0, 0)),
            config.to ? QDateTime(data.to, QTime(0, 0)) : now, defaults, *employee, employeeId, now);
        if (data.bands.isEmpty())
            return std::nullopt;
        QList<LabourCostBreakdown> breakdowns;
        for (const CostBand& band : data.bands) {
            breakdowns.append(band.breakdown);
            data.periodDays += band.days;
        }
        data.periodTotal = PeriodCostService::sumBreakdowns(breakdowns);
    }
    data.photo = photoOf(*employee);
    data.employee = std::move(*employee);
    return data;
}

} // namespace vexlow::report_data
