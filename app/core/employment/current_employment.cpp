#include "core/employment/current_employment.h"

namespace vexlow {

std::optional<EmploymentRecord> currentEmploymentRecord(SqliteConnection& connection, qint64 employeeId,
                                                        qint64 companyId) {
    const Rows rows = connection.query(
        QStringLiteral("SELECT * FROM employment_records WHERE employee_id = ? AND company_id = ? "
                       "AND is_current = 1 ORDER BY effective_date DESC, id DESC LIMIT 1"),
        {employeeId, companyId});
    if (rows.isEmpty())
        return std::nullopt;
    return EmploymentRecord::fromMap(rows.first());
}

QList<BonusLine> currentBonusLines(SqliteConnection& connection, const std::optional<qint64>& recordId) {
    if (!recordId)
        return {};
    QList<BonusLine> lines;
    for (const Row& row :
         connection.query(QStringLiteral("SELECT * FROM employee_bonuses WHERE "
                                         "employment_record_id = ? AND is_current = 1 ORDER BY id"),
                          {*recordId}))
        lines.append(BonusLine::fromRow(row));
    return lines;
}

} // namespace vexlow
