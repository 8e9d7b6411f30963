/*
 * Runs the minimum wage check for a company's staff or for one employee. Each entry point opens a
 * ReadSnapshot and loads the rate table, then streams the staff query through checkStaff.
 * checkStaff turns each row into a MinimumWageSubject and passes it to minimum_wage::check. The
 * query's ordering puts each employee's rows together, with the record to check first, and
 * checkStaff keeps only that row. The company result also holds the next rate change and any 1
 * April whose rates are missing, so the caller can report them once.
 */
#include "core/minimum_wage/minimum_wage_service.h"

#include "core/database/read_snapshot.h"
#include "core/database/row_cursor.h"
#include "core/minimum_wage/minimum_wage_rate_store.h"
#include "core/models/row_reader.h"
#include "core/utils/date_time.h"

#include <algorithm>

namespace vexlow {
namespace {

// The pay terms of each employee's current record, latest effective first where several are current, so
// the first row of each employee is the one checked.
constexpr char kStaffSql[] =
    "SELECT e.id, e.first_name, e.last_name, e.preferred_name, e.date_of_birth, r.job_title, "
    "r.is_apprentice, r.start_date, r.pay_type, r.pay_rate, r.pay_period, r.contracted_hours_per_week, "
    "r.working_days_per_week "
    "FROM employees e JOIN employment_records r ON r.employee_id = e.id "
    "WHERE r.company_id = ? AND r.is_current = 1 AND e.is_active = 1 %1"
    "ORDER BY e.last_name, e.first_name, e.id, r.effective_date DESC, r.id DESC";

// A NULL or non-text cell reads as an empty string, so a missing name, title or pay type becomes
// empty instead of failing the read.
QString textOf(const RowCursor& row, const char* column) {
    Cell cell = row.cell(column);
    return cell.kind == Cell::Kind::Text ? std::move(cell.text) : QString();
}

// Empty or unparsable text gives no date, which bandOn treats as 21 and over.
std::optional<QDate> dateOf(const RowCursor& row, const char* column) {
    return parseIsoCalendarDate(textOf(row, column));
}

MinimumWageSubject subjectOf(const RowCursor& row) {
    MinimumWageSubject subject;
    subject.employeeId = rows::requireInteger(row, "id");
    subject.firstName = textOf(row, "first_name");
    subject.lastName = textOf(row, "last_name");
    subject.preferredName = rows::optionalText(row, "preferred_name");
    subject.jobTitle = textOf(row, "job_title");
    subject.dateOfBirth = dateOf(row, "date_of_birth");
    subject.isApprentice = rows::readBool(row, "is_apprentice");
    // A missing start date becomes an invalid QDate instead of an error.
    subject.recordStart = dateOf(row, "start_date").value_or(QDate());
    subject.payType = textOf(row, "pay_type");
    subject.payRate = rows::optionalNumber(row, "pay_rate").value_or(0);
    subject.payPeriod = textOf(row, "pay_period");
    // Missing hours or days become 0. hourlyPay gives none when these are not above 0, so such an
    // employee shows as not checkable.
    subject.contractedHoursPerWeek = rows::optionalNumber(row, "contracted_hours_per_week").value_or(0);
    subject.workingDaysPerWeek = rows::optionalNumber(row, "working_days_per_week").value_or(0);
    return subject;
}

QList<EmployeeMinimumWageCheck> checkStaff(SqliteConnection& connection, const QString& sql,
                                           const QVariantList& params, const MinimumWageRateTable& rates,
                                           const QDate& today) {
    QList<EmployeeMinimumWageCheck> checks;
    RowCursor cursor(connection, sql, params);
    std::optional<qint64> previous;
    while (cursor.next()) {
        const MinimumWageSubject subject = subjectOf(cursor);
        // Ordering by e.id before the record columns keeps one employee's rows together. Skipping
        // repeats keeps the first row, the latest effective current record. On the first row
        // `previous` is empty and never equal.
        if (subject.employeeId == previous)
            continue;
        previous = subject.employeeId;
        checks.append(minimum_wage::check(subject, rates, today));
    }
    return checks;
}

} // namespace

int CompanyMinimumWageCheck::belowToday() const {
    // Only Below counts; NoRates and NotCheckable employees are in neither total.
    return static_cast<int>(
        std::count_if(employees.cbegin(), employees.cend(),
                      [](const EmployeeMinimumWageCheck& c) { return c.today.isBelow(); }));
}

int CompanyMinimumWageCheck::belowAtNextChange() const {
    return static_cast<int>(
        std::count_if(employees.cbegin(), employees.cend(),
                      [](const EmployeeMinimumWageCheck& c) { return c.atNextChange.isBelow(); }));
}

QString CompanyMinimumWageCheck::unenteredRatesNote() const {
    return unenteredApril ? minimum_wage::unenteredRatesNote(*unenteredApril) : QString();
}

QString MinimumWageService::staffSql() {
    // Filling %1 with an empty string leaves the company-wide query with one placeholder.
    return QString::fromLatin1(kStaffSql).arg(QString());
}

CompanyMinimumWageCheck MinimumWageService::checkCompany(SqliteConnection& connection, qint64 companyId,
                                                         const QDate& today) {
    // The snapshot lives until return, so it spans both the rate load and the staff query.
    const ReadSnapshot snapshot(connection);
    const MinimumWageRateTable rates = minimum_wage_rate_store::load(connection);
    CompanyMinimumWageCheck result;
    result.today = today;
    result.nextRateChange = minimum_wage::nextRateChange(rates, today);
    // The search runs up to the coming 1 April rather than today, so missing rates are reported
    // before they are needed. On 10 February 2027 it looks up to 1 April 2027.
    result.unenteredApril = minimum_wage::unenteredApril(rates, minimum_wage::comingApril(today));
    result.employees = checkStaff(connection, staffSql(), {companyId}, rates, today);
    return result;
}

std::optional<EmployeeMinimumWageCheck> MinimumWageService::checkEmployee(SqliteConnection& connection,
                                                                          qint64 companyId, qint64 employeeId,
                                                                          const QDate& today) {
    const ReadSnapshot snapshot(connection);
    const MinimumWageRateTable rates = minimum_wage_rate_store::load(connection);
    const QList<EmployeeMinimumWageCheck> checks =
        checkStaff(connection, QString::fromLatin1(kStaffSql).arg(QStringLiteral("AND e.id = ? ")),
                   {companyId, employeeId}, rates, today);
    // The filter leaves at most one employee, so the first check is the only one.
    return checks.isEmpty() ? std::nullopt : std::optional(checks.first());
}

namespace minimum_wage {

QString unenteredRatesNote(const QDate& april) {
    return QStringLiteral("Rates from ") + longDate(april) +
           QStringLiteral(" not entered yet — Settings › Statutory Rates");
}

} // namespace minimum_wage
} // namespace vexlow
