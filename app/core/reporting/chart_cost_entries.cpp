/*
 * Reads and shapes the figures the cost charts draw. employeeEntries reads every active employee's
 * current record in one query and buffers the rows. It then costs each one through
 * SspReportingService, splits the breakdown into chart parts and sorts by total. companyEntries
 * repeats this for each active company that has defaults and sums the totals. The other functions
 * derive pie entries, slices and axis tops from those lists, and projectEntries counts assignments
 * per project.
 */
#include "core/reporting/chart_cost_entries.h"

#include "core/database/read_snapshot.h"
#include "core/database/row_cursor.h"
#include "core/employment/current_employment.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"
#include "core/models/row_reader.h"
#include "core/sickness/ssp_reporting_service.h"
#include "core/utils/date_time.h"

#include <algorithm>
#include <cmath>

namespace vexlow {
namespace {

// Room above the tallest value, so a largest total of 40000 gives an axis top of 46000.
constexpr double kHeadroom = 1.15;

// Correlated subqueries count each assignment table on its own, so a project with no assignments
// still shows 0 and the two counts never multiply as a join of both tables would.
constexpr char kProjectsSql[] =
    "SELECT p.project_name, "
    "(SELECT COUNT(*) FROM project_employee_assignments a WHERE a.project_id = p.id) AS employees, "
    "(SELECT COUNT(*) FROM project_subcontractor_assignments s WHERE s.project_id = p.id) AS subcontractors "
    "FROM projects p WHERE p.company_id = ? AND p.is_active = 1 ORDER BY p.project_name";

// Falls back to `missing` both when the column gives no text and when the text is empty.
QString textOr(const rows::Source& row, const char* column, const QString& missing) {
    const std::optional<QString> text = rows::optionalText(row, column);
    return text && !text->isEmpty() ? *text : missing;
}

} // namespace

double VizEmpEntry::total() const {
    return payPart + niPart + pensionPart + holidayPart + overheadPart + sspPart;
}

VizEmpEntry VizEmpEntry::fromBreakdown(qint64 id, const QString& name, const LabourCostBreakdown& b) {
    VizEmpEntry entry;
    entry.id = id;
    entry.name = name;
    // Replaced normal pay comes off the pay part because the SSP is its own part, so total()
    // counts those days once: base 30000, replaced 500, overtime 1000 and no bonuses give a pay
    // part of 30500.
    entry.payPart = b.basePay - b.normalPayReplacedBySsp + b.overtime + b.bonuses;
    entry.niPart = b.employerNi;
    entry.pensionPart = b.pension;
    entry.holidayPart = b.holiday;
    entry.overheadPart = b.uniformPpe + b.training + b.tools + b.recruitment + b.travel + b.otherOverhead;
    entry.sspPart = b.sspCost;
    return entry;
}

namespace chart_cost_entries {

// The current record's columns under their own names, the employee's under a prefix so they cannot be
// taken for the record's.
QString employeeEntriesSql() {
    // %1 is the subquery of newest current records, joined to its employee by id; only active
    // employees are kept.
    return QStringLiteral(
               "SELECT r.*, e.first_name AS employee_first_name, e.last_name AS employee_last_name, "
               "e.date_of_birth AS employee_date_of_birth "
               "FROM employees e JOIN (%1) r ON r.employee_id = e.id WHERE e.is_active = 1 "
               "ORDER BY e.last_name, e.first_name")
        .arg(newestCurrentRecordsSql());
}

// A date of birth that does not read as a date gives no age.
Employee employeeOfEntryRow(const RowCursor& cursor) {
    Employee employee;
    employee.firstName = textOr(cursor, "employee_first_name", {});
    employee.lastName = textOr(cursor, "employee_last_name", {});
    employee.dateOfBirth = parseIsoDateTime(textOr(cursor, "employee_date_of_birth", {}));
    return employee;
}

QList<VizEmpEntry> employeeEntries(SqliteConnection& connection, qint64 companyId,
                                   const std::optional<CompanyDefaults>& defaults, const QDateTime& now) {
    // Every query below, including those run while costing, sees the same state of the file.
    const ReadSnapshot snapshot(connection);
    // The cursor is read to the end first: costing a row runs queries of its own.
    QList<std::pair<Employee, EmploymentRecord>> rows;
    {
        // The braces close the cursor before any costing query runs on the connection.
        RowCursor cursor(connection, employeeEntriesSql(), {QVariant::fromValue(companyId)});
        while (cursor.next())
            rows.append({employeeOfEntryRow(cursor), EmploymentRecord::fromCursor(cursor)});
    }
    QList<VizEmpEntry> entries;
    entries.reserve(rows.size());
    for (const auto& [employee, record] : rows) {
        const QString name = employee.firstName + QLatin1Char(' ') + employee.lastName;
        const LabourCostBreakdown breakdown =
            defaults ? SspReportingService::annualEmployeeCost(connection, employee, record, *defaults, now)
                     : LabourCostBreakdown();
        entries.append(VizEmpEntry::fromBreakdown(record.employeeId, name, breakdown));
    }
    // A stable sort keeps the query's last-then-first-name order among equal totals, such as the
    // all-zero entries that appear when there are no defaults.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const VizEmpEntry& a, const VizEmpEntry& b) { return a.total() > b.total(); });
    return entries;
}

QList<VizCompanyEntry> companyEntries(SqliteConnection& connection, const DefaultsLookup& defaultsOf,
                                      const QDateTime& now) {
    QList<std::pair<qint64, QString>> companies;
    {
        RowCursor cursor(connection,
                         QStringLiteral("SELECT id, name FROM companies WHERE is_active = 1 ORDER BY name"));
        while (cursor.next())
            companies.append(
                {rows::requireInteger(cursor, "id"), textOr(cursor, "name", QStringLiteral("Unknown"))});
    }
    QList<VizCompanyEntry> entries;
    for (const auto& [id, name] : companies) {
        const std::optional<CompanyDefaults> defaults = defaultsOf(id);
        // Companies without defaults or without costed employees are left out rather than drawn as
        // empty bars.
        if (!defaults)
            continue;
        const QList<VizEmpEntry> employees = employeeEntries(connection, id, defaults, now);
        if (employees.isEmpty())
            continue;
        VizCompanyEntry entry{name, 0, static_cast<int>(employees.size())};
        for (const VizEmpEntry& employee : employees)
            entry.total += employee.total();
        entries.append(entry);
    }
    return entries;
}

QList<VizProjectEntry> projectEntries(SqliteConnection& connection, qint64 companyId) {
    RowCursor cursor(connection, QString::fromLatin1(kProjectsSql), {QVariant::fromValue(companyId)});
    QList<VizProjectEntry> entries;
    while (cursor.next())
        entries.append({textOr(cursor, "project_name", QStringLiteral("Unnamed")),
                        static_cast<int>(rows::requireInteger(cursor, "employees")),
                        static_cast<int>(rows::requireInteger(cursor, "subcontractors"))});
    return entries;
}

VizEmpEntry allEmployees(const QList<VizEmpEntry>& entries) {
    VizEmpEntry sum;
    sum.name = QStringLiteral("All Employees");
    for (const VizEmpEntry& entry : entries) {
        sum.payPart += entry.payPart;
        sum.niPart += entry.niPart;
        sum.pensionPart += entry.pensionPart;
        sum.holidayPart += entry.holidayPart;
        sum.overheadPart += entry.overheadPart;
        sum.sspPart += entry.sspPart;
    }
    return sum;
}

VizEmpEntry pieEntry(const QList<VizEmpEntry>& entries, const std::optional<qint64>& chosen) {
    if (!chosen)
        return allEmployees(entries);
    for (const VizEmpEntry& entry : entries) {
        if (entry.id == *chosen)
            return entry;
    }
    // The fallback needs a non-empty list; the first entry is the largest, because employeeEntries
    // sorts by total, largest first.
    return entries.first();
}

QList<CostSlice> breakdownSlices(const VizEmpEntry& entry) {
    const double total = entry.total();
    const CostSlice parts[] = {
        {CostComponent::BasePay, QStringLiteral("Base Pay"), entry.payPart, 0},
        {CostComponent::SspPaid, QStringLiteral("SSP paid"), entry.sspPart, 0},
        {CostComponent::EmployerNi, QStringLiteral("Employer NI"), entry.niPart, 0},
        {CostComponent::Pension, QStringLiteral("Pension"), entry.pensionPart, 0},
        {CostComponent::Holiday, QStringLiteral("Holiday"), entry.holidayPart, 0},
        {CostComponent::Overheads, QStringLiteral("Overheads"), entry.overheadPart, 0}};
    QList<CostSlice> slices;
    // Each slice is a copy, so the share is set on what gets appended and the table stays
    // untouched.
    for (CostSlice slice : parts) {
        if (slice.amount <= 0)
            continue;
        // Share in percent of the entry's total: a pay part of 30500 out of 40000 gives 76.25.
        slice.share = total > 0 ? slice.amount / total * 100 : 0;
        slices.append(slice);
    }
    return slices;
}

double employeeScale(const QList<VizEmpEntry>& entries) {
    // Takes the first entry as the tallest, so the list must be sorted largest first.
    return entries.isEmpty() ? 0 : entries.first().total() * kHeadroom;
}

double companyScale(const QList<VizCompanyEntry>& entries) {
    double largest = 0;
    for (const VizCompanyEntry& entry : entries)
        largest = std::max(largest, entry.total);
    return largest * kHeadroom;
}

double headcountScale(const QList<VizProjectEntry>& entries) {
    int largest = 0;
    for (const VizProjectEntry& entry : entries)
        largest = std::max(largest, entry.employees + entry.subcontractors);
    // The added one gives an axis of 1.2 even when no project has anyone; three people on the
    // busiest project give 4.8.
    return (largest + 1) * 1.2;
}

double workforceScale(const QList<EmpCostEntry>& entries) {
    // Rounds up to a whole amount: a first total of 10000.5 gives ceil(11500.575) = 11501.
    return entries.isEmpty() ? 0 : std::ceil(entries.first().total() * kHeadroom);
}

} // namespace chart_cost_entries
} // namespace vexlow
