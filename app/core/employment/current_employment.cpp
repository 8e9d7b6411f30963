#include "core/employment/current_employment.h"

#include "core/database/row_cursor.h"

namespace vexlow {

std::optional<EmploymentRecord> currentEmploymentRecord(SqliteConnection& connection, qint64 employeeId,
                                                        qint64 companyId) {
    // The employee index only ("+" keeps SQLite off the company and is_current ones, which walk far more
    // rows).
    RowCursor cursor(
        connection,
        QStringLiteral("SELECT * FROM employment_records WHERE employee_id = ? AND +company_id = ? "
                       "AND +is_current = 1 ORDER BY effective_date DESC, id DESC LIMIT 1"),
        {employeeId, companyId});
    if (!cursor.next())
        return std::nullopt;
    return EmploymentRecord::fromCursor(cursor);
}

QList<BonusLine> currentBonusLines(SqliteConnection& connection, const std::optional<qint64>& recordId) {
    if (!recordId)
        return {};
    RowCursor cursor(
        connection,
        QStringLiteral("SELECT * FROM employee_bonuses WHERE employment_record_id = ? AND is_current = 1 "
                       "ORDER BY id"),
        {*recordId});
    QList<BonusLine> lines;
    while (cursor.next())
        lines.append(BonusLine::fromRow(cursor));
    return lines;
}

} // namespace vexlow
