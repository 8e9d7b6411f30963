/*
 * Reads the flat lists that reports print: employees with their newest current record at a
 * company, active companies, and active employees without any current record. Cells are read by
 * column position through lenient converters, so stored values of an unexpected type print as text
 * and unreadable values print as missing.
 */
#include "core/reporting/report_lists.h"

#include "core/database/row_cursor.h"
#include "core/employment/current_employment.h"
#include "core/utils/date_time.h"

namespace vexlow {

QString EmployeeListEntry::fullName() const {
    return firstName + QLatin1Char(' ') + lastName;
}

namespace report_data {
namespace {

// "+" keeps the look-up on the employee index; on the is_current one it would walk every current record.
constexpr char kUnassignedSql[] =
    "SELECT e.first_name, e.last_name, e.employee_number, e.email, e.phone, e.date_of_birth FROM employees e "
    "WHERE e.is_active = 1 AND NOT EXISTS "
    "(SELECT 1 FROM employment_records r WHERE r.employee_id = e.id AND +r.is_current = 1) "
    "ORDER BY e.last_name, e.first_name";

constexpr char kCompanyListSql[] =
    "SELECT name, company_registration_number, vat_number, email FROM companies WHERE is_active = 1 "
    "ORDER BY name";

// Outside data may hold a number where text is expected; it is printed as it reads.
std::optional<QString> textAt(const RowCursor& cursor, int column) {
    // Empty text returns none, so a blank field prints as missing. An integer 42 prints as "42".
    Cell cell = cursor.cell(column);
    switch (cell.kind) {
    case Cell::Kind::Text:
        return cell.text.isEmpty() ? std::nullopt : std::optional<QString>(std::move(cell.text));
    case Cell::Kind::Integer:
        return QString::number(cell.integer);
    case Cell::Kind::Real:
        return QString::number(cell.real);
    default:
        return std::nullopt;
    }
}

// A text cell gives none even when it looks like a number.
std::optional<double> numberAt(const RowCursor& cursor, int column) {
    const Cell cell = cursor.cell(column);
    if (cell.kind == Cell::Kind::Integer)
        return static_cast<double>(cell.integer);
    if (cell.kind == Cell::Kind::Real)
        return cell.real;
    return std::nullopt;
}

// An unreadable date prints as missing rather than failing the whole list.
std::optional<QDate> dateAt(const RowCursor& cursor, int column) {
    const std::optional<QString> text = textAt(cursor, column);
    if (!text)
        return std::nullopt;
    // Only the date part of the parsed value is kept.
    const std::optional<QDateTime> parsed = parseIsoDateTime(*text);
    return parsed ? std::optional<QDate>(parsed->date()) : std::nullopt;
}

// The first six columns of both employee queries.
EmployeeListEntry personAt(const RowCursor& cursor) {
    // The column positions must match the order of the first six columns in both employee SELECTs.
    EmployeeListEntry entry;
    entry.firstName = textAt(cursor, 0).value_or(QString());
    entry.lastName = textAt(cursor, 1).value_or(QString());
    entry.employeeNumber = textAt(cursor, 2);
    entry.email = textAt(cursor, 3);
    entry.phone = textAt(cursor, 4);
    entry.dateOfBirth = dateAt(cursor, 5);
    return entry;
}

} // namespace

// The outer text has no placeholder, so the single bound value, companyId, must go to the one held
// by the inserted newest-current-records query.
QString employeeListSql() {
    return QStringLiteral(
               "SELECT e.first_name, e.last_name, e.employee_number, e.email, e.phone, e.date_of_birth, "
               "r.job_title, r.department, r.pay_rate, r.pay_type, r.start_date, r.end_date "
               "FROM (%1) r JOIN employees e ON e.id = r.employee_id "
               "WHERE e.is_active = 1 ORDER BY e.last_name, e.first_name")
        .arg(newestCurrentRecordsSql());
}

QList<EmployeeListEntry> employeeList(SqliteConnection& connection, qint64 companyId) {
    RowCursor cursor(connection, employeeListSql(), {companyId});
    QList<EmployeeListEntry> entries;
    while (cursor.next()) {
        EmployeeListEntry entry = personAt(cursor);
        // Columns 6 to 11 follow the six person columns, in the order of employeeListSql's SELECT.
        entry.jobTitle = textAt(cursor, 6);
        entry.department = textAt(cursor, 7);
        entry.payRate = numberAt(cursor, 8);
        entry.payType = textAt(cursor, 9);
        entry.startDate = dateAt(cursor, 10);
        entry.endDate = dateAt(cursor, 11);
        entries.append(std::move(entry));
    }
    return entries;
}

QList<CompanyListEntry> companyList(SqliteConnection& connection) {
    // Takes no parameters. A missing company name becomes an empty string, while the other three
    // fields may be none.
    RowCursor cursor(connection, QString::fromLatin1(kCompanyListSql));
    QList<CompanyListEntry> entries;
    while (cursor.next())
        entries.append(
            {textAt(cursor, 0).value_or(QString()), textAt(cursor, 1), textAt(cursor, 2), textAt(cursor, 3)});
    return entries;
}

QList<EmployeeListEntry> unassignedEmployees(SqliteConnection& connection) {
    // There is no company filter here: the list holds active employees with no current record at
    // any company.
    RowCursor cursor(connection, QString::fromLatin1(kUnassignedSql));
    QList<EmployeeListEntry> entries;
    while (cursor.next())
        entries.append(personAt(cursor));
    return entries;
}

} // namespace report_data
} // namespace vexlow
