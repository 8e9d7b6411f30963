/*
 * Decides for each employee whether they have left and when their retention period ends, from one
 * query over their record, their employment records and any erasure audit row. kFactsSql gives one
 * row per employee. Facts::read turns that row into dates and counts, and Facts::status applies
 * the leaving rule and adds the retention years read from the settings. statusOf runs the query
 * for one employee and, while they have not left, also lists the companies still employing them.
 * dueAt runs it for everyone with a record at a company and keeps only those whose period has
 * ended.
 */
#include "core/personal_data/former_employees.h"

#include "core/database/row_cursor.h"
#include "core/personal_data/retention_period.h"
#include "core/utils/date_time.h"

namespace vexlow::former_employees {
namespace {

// Per employee: the facts that decide whether and since when they have left. `?` is the company whose job
// title is read (any value when none is wanted).
const QString kFactsSql = QStringLiteral(R"sql(
SELECT e.id, e.first_name, e.last_name, e.preferred_name, e.employee_number, e.is_active, e.updated_at,
    (SELECT MAX(r.end_date) FROM employment_records r WHERE r.employee_id = e.id AND r.is_current = 1)
        AS last_end,
    (SELECT COUNT(*) FROM employment_records r WHERE r.employee_id = e.id AND r.is_current = 1)
        AS current_records,
    (SELECT COUNT(*) FROM employment_records r WHERE r.employee_id = e.id AND r.is_current = 1
        AND r.end_date IS NULL) AS open_records,
    (SELECT r.job_title FROM employment_records r WHERE r.employee_id = e.id AND r.company_id = ?
        ORDER BY r.is_current DESC, r.effective_date DESC, r.id DESC LIMIT 1) AS job_title,
    EXISTS (SELECT 1 FROM audit_log a WHERE a.entity_type = 'employee' AND a.entity_id = e.id
        AND a.action = 'personal_data_erased') AS erased
FROM employees e
)sql");

// The leaving facts of one kFactsSql row; the defaults describe an active, unerased employee with
// no records.
struct Facts {
    bool isActive = true;
    std::optional<QDate> lastChange;
    std::optional<QDate> lastEnd;
    qint64 currentRecords = 0;
    qint64 openRecords = 0;
    bool erased = false;

    // The row must come from kFactsSql, whose column aliases are read here. is_active and erased
    // count as true only when exactly 1.
    static Facts read(const RowCursor& row) {
        Facts facts;
        facts.isActive = row.cell("is_active").integer == 1;
        facts.lastChange = parseIsoCalendarDate(row.cell("updated_at").text);
        facts.lastEnd = parseIsoCalendarDate(row.cell("last_end").text);
        facts.currentRecords = row.cell("current_records").integer;
        facts.openRecords = row.cell("open_records").integer;
        facts.erased = row.cell("erased").integer == 1;
        return facts;
    }

    LeaverStatus status(const QDate& today, int years) const {
        LeaverStatus status;
        status.erased = erased;
        // Records have ended only when there is at least one current record, none of them is open,
        // and the latest end date is today or earlier. An employee with no current records can
        // leave only through is_active. With one current record ending 2024-03-31 and today
        // 2024-04-01 the records have ended; with a second current record that has no end date
        // they have not.
        const bool recordsEnded = currentRecords > 0 && openRecords == 0 && lastEnd && *lastEnd <= today;
        status.isLeaver = !isActive || recordsEnded;
        if (!status.isLeaver)
            return status;
        // The later of the last end date and the last change is taken. With neither, leftOn and
        // dueOn stay empty and isDue is false. With end 2023-06-30, changed 2023-09-01 and 6
        // years, leftOn is 2023-09-01 and dueOn is 2029-09-01.
        status.leftOn = lastEnd && (!lastChange || *lastEnd > *lastChange) ? lastEnd : lastChange;
        if (status.leftOn)
            status.dueOn = status.leftOn->addYears(years);
        return status;
    }
};

// The trimmed preferred name when there is one, otherwise the first name, followed by the last
// name.
QString nameOf(const RowCursor& row) {
    const QString preferred = row.cell("preferred_name").text.trimmed();
    const QString last = row.cell("last_name").text;
    return (preferred.isEmpty() ? row.cell("first_name").text : preferred) + QLatin1Char(' ') + last;
}

// Lists companies where the employee has a current record that is open or ends after today. Only
// the first 10 characters of end_date are compared, so a stored time does not count. An end date
// equal to today counts as ended, as in status(). The trading name is used unless it is empty.
QStringList companiesEmploying(SqliteConnection& connection, qint64 employeeId, const QDate& today) {
    QStringList names;
    RowCursor companies(
        connection,
        QStringLiteral("SELECT DISTINCT COALESCE(NULLIF(c.trading_name, ''), c.name) "
                       "FROM employment_records r JOIN companies c ON c.id = r.company_id "
                       "WHERE r.employee_id = ? AND r.is_current = 1 "
                       "AND (r.end_date IS NULL OR substr(r.end_date, 1, 10) > ?) ORDER BY 1"),
        {employeeId, today.toString(Qt::ISODate)});
    while (companies.next())
        names << companies.cell(0).text;
    return names;
}

} // namespace

std::optional<LeaverStatus> statusOf(SqliteConnection& connection, qint64 employeeId, const QDate& today) {
    const int years = retention_period::years(connection);
    // 0 fills the job-title placeholder, whose value is never read here; the second binding is the
    // employee id for the WHERE.
    RowCursor row(connection, kFactsSql + QStringLiteral(" WHERE e.id = ?"), {0, employeeId});
    if (!row.next())
        return std::nullopt;
    LeaverStatus status = Facts::read(row).status(today, years);
    // Companies are looked up only for someone who has not left, so employedAt stays empty for
    // leavers.
    if (!status.isLeaver)
        status.employedAt = companiesEmploying(connection, employeeId, today);
    return status;
}

// companyId is bound twice, once for each placeholder in order: the job-title subquery in
// kFactsSql, then the appended WHERE. isDue implies that leftOn and dueOn are set, so
// dereferencing them below holds. A NULL employee_number becomes no value rather than an empty
// string.
QList<FormerEmployee> dueAt(SqliteConnection& connection, qint64 companyId, const QDate& today) {
    const int years = retention_period::years(connection);
    QList<FormerEmployee> due;
    RowCursor row(connection,
                  kFactsSql + QStringLiteral(" WHERE EXISTS (SELECT 1 FROM employment_records r "
                                             "WHERE r.employee_id = e.id AND r.company_id = ?)"),
                  {companyId, companyId});
    while (row.next()) {
        const LeaverStatus status = Facts::read(row).status(today, years);
        if (!status.isDue(today))
            continue;
        const Cell number = row.cell("employee_number");
        due.append({row.cell("id").integer, nameOf(row),
                    number.kind == Cell::Kind::Null ? std::nullopt : std::optional<QString>(number.text),
                    row.cell("job_title").text, *status.leftOn, *status.dueOn});
    }
    // Sorts by the earliest due date first, with ties broken by id, so two people due on the same
    // day always appear in the same order.
    std::sort(due.begin(), due.end(), [](const FormerEmployee& a, const FormerEmployee& b) {
        return a.dueOn != b.dueOn ? a.dueOn < b.dueOn : a.id < b.id;
    });
    return due;
}

} // namespace vexlow::former_employees
