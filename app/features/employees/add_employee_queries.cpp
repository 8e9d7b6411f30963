#include "features/employees/add_employee_queries.h"

namespace vexlow {
namespace {

std::optional<EmploymentRecord> currentRecord(SqliteConnection& connection, qint64 employeeId,
                                              qint64 companyId) {
    const Rows rows = connection.query(
        QStringLiteral("SELECT * FROM employment_records WHERE employee_id = ? AND company_id = ? "
                       "AND is_current = 1 ORDER BY effective_date DESC, id DESC LIMIT 1"),
        {employeeId, companyId});
    return rows.isEmpty() ? std::nullopt
                          : std::optional<EmploymentRecord>(EmploymentRecord::fromMap(rows.first()));
}

QList<BonusLine> currentBonuses(SqliteConnection& connection, qint64 recordId) {
    QList<BonusLine> lines;
    for (const Row& row :
         connection.query(QStringLiteral("SELECT * FROM employee_bonuses WHERE "
                                         "employment_record_id = ? AND is_current = 1 ORDER BY id"),
                          {recordId}))
        lines.append(BonusLine::fromRow(row));
    return lines;
}

} // namespace

std::optional<EmployeeEditTarget> loadEmployeeEditTarget(SqliteConnection& connection, qint64 employeeId,
                                                         std::optional<qint64> companyId) {
    const Rows rows = connection.query(QStringLiteral("SELECT * FROM employees WHERE id = ?"), {employeeId});
    if (rows.isEmpty())
        return std::nullopt;
    EmployeeEditTarget target{Employee::fromMap(rows.first()), std::nullopt, {}};
    if (companyId)
        target.currentRecord = currentRecord(connection, employeeId, *companyId);
    if (target.currentRecord && target.currentRecord->id)
        target.currentBonuses = currentBonuses(connection, *target.currentRecord->id);
    return target;
}

} // namespace vexlow
