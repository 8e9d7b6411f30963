#include "core/employment/current_employment.h"

#include "core/database/row_cursor.h"

namespace vexlow {
namespace {

// Which of an employee's records marked current counts as the current one: the newest.
constexpr char kNewestFirst[] = "effective_date DESC, id DESC";

} // namespace

QString newestCurrentRecordsSql() {
    return QStringLiteral("SELECT * FROM (SELECT *, ROW_NUMBER() OVER (PARTITION BY employee_id ORDER BY %1) "
                          "AS newest_first FROM employment_records WHERE company_id = ? AND is_current = 1) "
                          "WHERE newest_first = 1")
        .arg(QLatin1String(kNewestFirst));
}

std::optional<EmploymentRecord> currentEmploymentRecord(SqliteConnection& connection, qint64 employeeId,
                                                        qint64 companyId) {
    // The employee index only ("+" keeps SQLite off the company and is_current ones, which walk far more
    // rows).
    RowCursor cursor(
        connection,
        QStringLiteral("SELECT * FROM employment_records WHERE employee_id = ? AND +company_id = ? "
                       "AND +is_current = 1 ORDER BY %1 LIMIT 1")
            .arg(QLatin1String(kNewestFirst)),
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
