/*
 * Reads what the dashboard shows for one company from SQLite. loadSummary fills counts, recent
 * lists, insurance and birthday notices and the minimum wage check in turn over one connection.
 * costEntries costs each employee separately and is called on its own. databaseFileOf and
 * costEntriesFromFile let that costing reopen the same file on another connection, away from the
 * interface thread's one.
 */
#include "core/reporting/dashboard_data.h"

#include "core/costing/employment_cost_inputs.h"
#include "core/database/row_cursor.h"
#include "core/employment/current_employment.h"
#include "core/models/employment_record.h"
#include "core/models/row_reader.h"
#include "core/models/subcontractor.h"
#include "core/utils/date_time.h"

#include <algorithm>
#include <sqlite3.h>

namespace vexlow::dashboard_data {
namespace {

// COUNT(DISTINCT) so an employee with several current records counts once.
constexpr char kActiveEmployeesSql[] =
    "SELECT COUNT(DISTINCT e.id) FROM employees e JOIN employment_records er "
    "ON e.id = er.employee_id AND er.is_current = 1 "
    "WHERE er.company_id = ? AND e.is_active = 1";

// Only current links count here, unlike the insurance query below, and each subcontractor counts
// once.
constexpr char kSubcontractorsSql[] =
    "SELECT COUNT(DISTINCT s.id) FROM subcontractors s JOIN subcontractor_company_links l "
    "ON s.id = l.subcontractor_id AND l.is_current = 1 WHERE l.company_id = ? AND s.is_active = 1";

// A project needs both is_active set and the status text 'active'.
constexpr char kActiveProjectsSql[] =
    "SELECT COUNT(*) FROM projects WHERE company_id = ? AND is_active = 1 AND status = 'active'";

// Joins each active employee to the newest current record, which supplies job_title. The SQL has
// no placeholder of its own, so the company id bound by the caller is consumed inside the inner
// query.
QString recentEmployeesSql() {
    return QStringLiteral("SELECT e.*, er.job_title FROM employees e JOIN (%1) er ON e.id = er.employee_id "
                          "WHERE e.is_active = 1 ORDER BY e.updated_at DESC LIMIT 3")
        .arg(newestCurrentRecordsSql());
}

constexpr char kRecentProjectsSql[] =
    "SELECT * FROM projects WHERE company_id = ? AND is_active = 1 ORDER BY updated_at DESC LIMIT 3";

// The active subcontractors linked to the company. Every link counts, current or not, but a subcontractor
// is announced once: a rate change adds a link, and nobody wants the same expiring policy listed once per
// past rate.
constexpr char kLinkedSubcontractorsSql[] =
    "SELECT s.* FROM subcontractors s WHERE s.is_active = 1 AND EXISTS (SELECT 1 FROM "
    "subcontractor_company_links l WHERE l.subcontractor_id = s.id AND l.company_id = ?) ORDER BY s.id";

constexpr char kBirthdaysSql[] =
    "SELECT e.first_name, e.last_name, e.date_of_birth FROM employees e JOIN employment_records er "
    "ON e.id = er.employee_id AND er.is_current = 1 WHERE er.company_id = ? AND e.is_active = 1 "
    "AND e.date_of_birth IS NOT NULL ORDER BY e.last_name, e.first_name";

// When firstIntValue yields nothing, the count is 0.
qint64 countOf(SqliteConnection& connection, const char* sql, qint64 companyId) {
    return firstIntValue(connection.query(QString::fromLatin1(sql), {companyId})).value_or(0);
}

// The subcontractors whose insurance status, by the rule the subcontractor list shows, is expiring soon or
// expired.
QList<InsuranceRow> insuranceRows(SqliteConnection& connection, qint64 companyId, const QDate& today) {
    QList<InsuranceRow> found;
    RowCursor cursor(connection, QString::fromLatin1(kLinkedSubcontractorsSql), {companyId});
    while (cursor.next()) {
        const Subcontractor subcontractor = Subcontractor::fromCursor(cursor);
        // Judged at the start of `today`, so the status does not depend on the hour the dashboard
        // is opened.
        const InsuranceStatus status = subcontractor.insuranceStatus(today.startOfDay());
        if (status != InsuranceStatus::expiringSoon && status != InsuranceStatus::expired)
            continue;
        std::optional<QString> business = subcontractor.businessName;
        // A business name of only whitespace is dropped, so the alert falls back to the person's
        // name.
        if (business && business->trimmed().isEmpty())
            business.reset();
        found.append({*subcontractor.id, business, subcontractor.firstName.value_or(QString()),
                      subcontractor.lastName.value_or(QString())});
    }
    return found;
}

// Birthdays in the month of `today`, in the order they come round.
QList<BirthdayRow> birthdayRows(SqliteConnection& connection, qint64 companyId, const QDate& today) {
    QList<BirthdayRow> found;
    RowCursor cursor(connection, QString::fromLatin1(kBirthdaysSql), {companyId});
    while (cursor.next()) {
        // A missing or unparsable date of birth skips the row. Only the month is compared, never
        // the year.
        const std::optional<QDateTime> born =
            parseIsoDateTime(rows::optionalText(cursor, "date_of_birth").value_or(QString()));
        if (!born || born->date().month() != today.month())
            continue;
        found.append({rows::optionalText(cursor, "first_name").value_or(QString()),
                      rows::optionalText(cursor, "last_name").value_or(QString()), born->date()});
    }
    // Stable, so people sharing a day keep the query's last-then-first name order.
    std::stable_sort(found.begin(), found.end(), [](const BirthdayRow& a, const BirthdayRow& b) {
        return a.dateOfBirth.day() < b.dateOfBirth.day();
    });
    return found;
}

} // namespace

DashboardData loadSummary(SqliteConnection& connection, qint64 companyId, const QDate& today) {
    DashboardData data;
    data.activeEmployees = countOf(connection, kActiveEmployeesSql, companyId);
    data.subcontractors = countOf(connection, kSubcontractorsSql, companyId);
    data.activeProjects = countOf(connection, kActiveProjectsSql, companyId);
    for (const Row& row : connection.query(recentEmployeesSql(), {companyId}))
        data.recentEmployees.append(
            {Employee::fromMap(row), row.value(QStringLiteral("job_title")).toString()});
    for (const Row& row : connection.query(QString::fromLatin1(kRecentProjectsSql), {companyId}))
        data.recentProjects.append(Project::fromMap(row));
    data.insuranceRows = insuranceRows(connection, companyId, today);
    data.birthdayRows = birthdayRows(connection, companyId, today);
    data.minimumWage = MinimumWageService::checkCompany(connection, companyId, today);
    return data;
}

QList<EmpCostEntry> costEntries(SqliteConnection& connection, qint64 companyId,
                                const std::optional<CompanyDefaults>& defaults, const QDate& today) {
    QList<EmpCostEntry> entries;
    // With no defaults nothing can be costed, so the list is empty rather than full of zero
    // amounts.
    if (!defaults)
        return entries;
    // Each row of employeeEntriesSql carries both employee and record columns. employeeOfEntryRow
    // and EmploymentRecord::fromCursor read their parts of the same row.
    RowCursor cursor(connection, chart_cost_entries::employeeEntriesSql(), {companyId});
    while (cursor.next()) {
        const Employee employee = chart_cost_entries::employeeOfEntryRow(cursor);
        const EmploymentRecord record = EmploymentRecord::fromCursor(cursor);
        // Age reliefs come from the employee's age on `today`.
        LabourCostInputs inputs =
            employmentCostInputs(record, *defaults, {}, ageReliefs(employee, record, today));
        // Overtime is zeroed after the inputs are built, so the entry ignores any overtime stored
        // on the record.
        inputs.overtimeHoursPerWeek = 0;
        const LabourCostBreakdown b = LabourCostCalculator::calculate(inputs);
        // The last amount gathers the breakdown's six overhead lines into the one bar segment.
        entries.append({employee.firstName + QLatin1Char(' ') + employee.lastName, b.basePay, b.employerNi,
                        b.pension, b.holiday,
                        b.uniformPpe + b.training + b.tools + b.recruitment + b.travel + b.otherOverhead});
    }
    // Most expensive first; stable, so equal totals keep the query's order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const EmpCostEntry& a, const EmpCostEntry& b) { return a.total() > b.total(); });
    return entries;
}

QString databaseFileOf(SqliteConnection& connection) {
    // A null filename from SQLite becomes an empty QString.
    const char* file = sqlite3_db_filename(connection.handle(), "main");
    return file ? QString::fromUtf8(file) : QString();
}

QList<EmpCostEntry> costEntriesFromFile(const QString& file, qint64 companyId,
                                        const std::optional<CompanyDefaults>& defaults, const QDate& today) {
    // A connection local to this call, so the worker never uses the caller's connection.
    SqliteConnection reader = SqliteConnection::open(file);
    return costEntries(reader, companyId, defaults, today);
}

} // namespace vexlow::dashboard_data
