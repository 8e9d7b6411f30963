/*
 * Loads the rows of the cost comparison: each active employee with a current employment at the
 * company, in name order, with the annual cost parts of the current record. Without defaults, or
 * when costing a row fails, the entry keeps all parts at zero.
 */
#include "core/reporting/compare_cost_entries.h"

#include "core/database/row_cursor.h"
#include "core/errors.h"
#include "core/reporting/employee_cost_rows.h"

#include <QDebug>

namespace vexlow::compare_cost_entries {

QList<CmpEntry> load(SqliteConnection& connection, qint64 companyId,
                     const std::optional<CompanyDefaults>& defaults, const QDate& today) {
    // Wrapping the current-employments query lets the active filter and the name order apply to
    // its result.
    const QString sql = QStringLiteral("SELECT * FROM (") + EmployeeCostRows::currentEmploymentsSql() +
                        QStringLiteral(") WHERE is_active = 1 ORDER BY last_name, first_name");
    RowCursor cursor(connection, sql, {QVariant::fromValue(companyId)});
    QList<CmpEntry> entries;
    while (cursor.next()) {
        const EmployeeCostRow row = EmployeeCostRows::costRow(cursor, std::nullopt, {}, today);
        CmpEntry entry{row.employeeId, row.fullName(), row.jobTitle, 0, 0, 0, 0, 0};
        if (defaults) {
            // A row that cannot be costed is logged and kept at zero, so one bad record does not
            // stop the rest from loading.
            try {
                const LabourCostBreakdown b = EmployeeCostRows::annualBreakdown(cursor, *defaults, today);
                // Here the pay part is base pay alone, with no overtime, bonuses or SSP, unlike
                // the chart entries.
                entry.payPart = b.basePay;
                entry.niPart = b.employerNi;
                entry.pensionPart = b.pension;
                entry.holidayPart = b.holiday;
                entry.overheadPart =
                    b.uniformPpe + b.training + b.tools + b.recruitment + b.travel + b.otherOverhead;
            } catch (const VexlowError& error) {
                qWarning() << "Employee" << entry.id << "compared without a cost:" << error.message();
            }
        }
        entries.append(entry);
    }
    return entries;
}

} // namespace vexlow::compare_cost_entries
