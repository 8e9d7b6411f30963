/*
 * Walks the company's team (active employees with a current record) and pairs each employee with a
 * current employment record. The records are first loaded into a hash keyed by employee id, so the
 * team query and the record query each run once, however many employees there are.
 */
#include "core/reporting/current_staff.h"

#include "core/database/row_cursor.h"
#include "core/employment/current_employment.h"

#include <QHash>

namespace vexlow::report_data {
namespace {

// DISTINCT keeps an employee who has several current records at the company to a single row.
constexpr char kTeamEmployeesSql[] =
    "SELECT DISTINCT e.* FROM employees e JOIN employment_records r ON r.employee_id = e.id "
    "WHERE r.company_id = ? AND r.is_current = 1 AND e.is_active = 1 ORDER BY e.last_name, e.first_name";

// Maps employee id to record from newestCurrentRecordsSql, bound to the company id. QHash::insert
// replaces an earlier entry for the same id, so at most one record per employee remains.
QHash<qint64, EmploymentRecord> currentRecords(SqliteConnection& connection, qint64 companyId) {
    RowCursor cursor(connection, newestCurrentRecordsSql(), {companyId});
    QHash<qint64, EmploymentRecord> records;
    while (cursor.next()) {
        EmploymentRecord record = EmploymentRecord::fromCursor(cursor);
        records.insert(record.employeeId, std::move(record));
    }
    return records;
}

} // namespace

QString teamEmployeesSql() {
    return QString::fromLatin1(kTeamEmployeesSql);
}

void forEachCurrentEmployee(SqliteConnection& connection, qint64 companyId,
                            const std::function<void(const Employee&, const EmploymentRecord&)>& visit) {
    const QHash<qint64, EmploymentRecord> records = currentRecords(connection, companyId);
    RowCursor cursor(connection, teamEmployeesSql(), {companyId});
    while (cursor.next()) {
        const Employee employee = Employee::fromCursor(cursor);
        // An employee whose id is missing looks up 0. Any employee with no entry in the hash is
        // never visited.
        const auto record = records.constFind(employee.id.value_or(0));
        if (record != records.cend())
            visit(employee, *record);
    }
}

} // namespace vexlow::report_data
