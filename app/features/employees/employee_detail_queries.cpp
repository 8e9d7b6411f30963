/*
 * Loads everything the employee detail screen shows in a single call. loadEmployeeDetail reads the
 * employee first, then, only when a company is given, the current record, pay history and
 * defaults. The cost, productive rate and minimum-wage check are derived from those fields of the
 * detail being filled, so they must be worked out after them. A VexlowError in any derived figure
 * is logged and leaves its field empty. Audit entries, notes, documents and assignments are read
 * by employee alone.
 */
#include "features/employees/employee_detail_queries.h"

#include "core/costing/labour_cost_calculator.h"
#include "core/database/record_queries.h"
#include "core/employment/current_employment.h"
#include "core/errors.h"
#include "core/minimum_wage/minimum_wage_rate_store.h"
#include "core/models/row_reader.h"
#include "core/productive_time/company_productive_time.h"
#include "core/sickness/ssp_reporting_service.h"
#include "core/utils/date_time.h"

#include <QDebug>

namespace vexlow::employee_detail_queries {

using employee_detail::DetailRequest;
using employee_detail::EmployeeDetail;
using employee_detail::ProjectAssignment;

namespace {

const QString kEmployeeEntity = QStringLiteral("employee");

std::optional<Employee> findEmployee(SqliteConnection& connection, qint64 employeeId) {
    return record_queries::first<Employee>(connection, QStringLiteral("SELECT * FROM employees WHERE id = ?"),
                                           {employeeId});
}

QList<EmploymentRecord> historyAt(SqliteConnection& connection, qint64 employeeId, qint64 companyId) {
    // Rows with the same effective date are ordered by the higher id, so the order is stable and
    // the later-entered version comes first.
    return record_queries::all<EmploymentRecord>(
        connection,
        QStringLiteral("SELECT * FROM employment_records WHERE employee_id = ? AND company_id = ? "
                       "ORDER BY effective_date DESC, id DESC"),
        {employeeId, companyId});
}

QList<ProjectAssignment> assignments(SqliteConnection& connection, qint64 employeeId) {
    QList<ProjectAssignment> result;
    for (const Row& row : connection.query(
             QStringLiteral("SELECT p.project_name, p.status, a.assigned_from, a.assigned_to, "
                            "a.allocated_hours, a.actual_hours, a.role_on_project "
                            "FROM project_employee_assignments a JOIN projects p ON p.id = a.project_id "
                            "WHERE a.employee_id = ? ORDER BY a.assigned_from DESC, a.id DESC"),
             {employeeId}))
        result.append({rows::requireText(row, "project_name"), rows::requireText(row, "status"),
                       rows::optionalDate(row, "assigned_from"), rows::optionalDate(row, "assigned_to"),
                       rows::optionalNumber(row, "allocated_hours"),
                       rows::optionalNumber(row, "actual_hours").value_or(0),
                       rows::optionalText(row, "role_on_project")});
    return result;
}

// A broken rate table must not hide the rest of the employee, so a failed cost is only logged.
std::optional<LabourCostBreakdown> annualCost(SqliteConnection& connection, const EmployeeDetail& detail) {
    // Both are needed, because the cost is modelled on the current record under the company's
    // defaults.
    if (!detail.currentRecord || !detail.defaults)
        return std::nullopt;
    try {
        return SspReportingService::annualEmployeeCost(connection, detail.employee, *detail.currentRecord,
                                                       *detail.defaults);
    } catch (const VexlowError& error) {
        qWarning() << "Employee cost could not be calculated:" << error.message();
        return std::nullopt;
    }
}

void addCost(SqliteConnection& connection, EmployeeDetail& detail, const QString& period) {
    const std::optional<LabourCostBreakdown> annual = annualCost(connection, detail);
    if (!annual)
        return;
    // The cost is kept even if the productive rate below fails, because that step has its own try.
    detail.cost = LabourCostCalculator::forPeriod(*annual, period);
    try {
        const CompanyProductiveTime basis =
            companyProductiveTime(connection, detail.currentRecord->companyId, QDate::currentDate());
        detail.productiveRate = basis.rateOf(*detail.currentRecord, annual->totalCost());
        // The third part is true when the settings give no expected sick days.
        detail.productiveBasis = {basis.allowances(), basis.chargeOutTerms(),
                                  !basis.settings.expectedSickDays.has_value()};
    } catch (const VexlowError& error) {
        qWarning() << "Cost per productive hour could not be worked out:" << error.message();
    }
}

// Like the cost, a check that cannot be made is only logged.
std::optional<EmployeeMinimumWageCheck> minimumWageCheck(SqliteConnection& connection,
                                                         const EmployeeDetail& detail) {
    if (!detail.currentRecord)
        return std::nullopt;
    try {
        return minimum_wage::check(MinimumWageSubject::of(detail.employee, *detail.currentRecord),
                                   minimum_wage_rate_store::load(connection), QDate::currentDate());
    } catch (const VexlowError& error) {
        qWarning() << "Minimum wage not checked:" << error.message();
        return std::nullopt;
    }
}

} // namespace

std::optional<EmployeeDetail> loadEmployeeDetail(SqliteConnection& connection, const DetailRequest& request) {
    const std::optional<Employee> employee = findEmployee(connection, request.employeeId);
    // Without the employee, nothing else is read.
    if (!employee)
        return std::nullopt;
    EmployeeDetail detail;
    detail.employee = *employee;
    detail.companyId = request.companyId;
    // With no company, the current record, history and defaults stay empty, so the bonuses, cost
    // and minimum-wage check are each skipped by their own guards.
    if (request.companyId) {
        detail.currentRecord = currentEmploymentRecord(connection, request.employeeId, *request.companyId);
        detail.history = historyAt(connection, request.employeeId, *request.companyId);
        detail.defaults = request.defaults;
    }
    if (detail.currentRecord)
        detail.bonuses = currentBonusLines(connection, detail.currentRecord->id);
    addCost(connection, detail, request.costPeriod);
    detail.minimumWage = minimumWageCheck(connection, detail);
    // These lists are keyed by employee only, so they cover every company.
    detail.auditEntries = auditTrail(connection, kEmployeeEntity, request.employeeId);
    detail.notes = owner_notes::notesOf(connection, NoteOwner::Employee, request.employeeId);
    detail.documents = document_records::listFor(connection, DocumentOwner::Employee, request.employeeId);
    detail.assignments = assignments(connection, request.employeeId);
    return detail;
}

} // namespace vexlow::employee_detail_queries
