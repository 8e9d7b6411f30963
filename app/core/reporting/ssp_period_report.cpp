/*
 * Builds the on-screen SSP period report. load() first lists each employee with any sickness
 * record at the company. It then asks SspReportingService for that employee's totals between from
 * and to, and keeps only those with paid or estimated days. sum() adds the kept rows into one
 * total, and chartWidth() sizes the chart from the row count.
 */
#include "core/reporting/ssp_period_report.h"

#include "core/database/row_cursor.h"
#include "core/errors.h"
#include "core/models/row_reader.h"

#include <algorithm>

namespace vexlow::ssp_period_report {
namespace {

// DISTINCT is needed because the join yields one row per sickness record, so an employee with
// three records would otherwise appear three times.
constexpr char kEmployeesWithSicknessSql[] =
    "SELECT DISTINCT e.id, e.first_name, e.last_name FROM employees e "
    "JOIN employee_sickness s ON s.employee_id = e.id WHERE s.company_id = ? "
    "ORDER BY e.last_name, e.first_name";

} // namespace

QList<SspPeriodRow> load(SqliteConnection& connection, qint64 companyId, const QDateTime& from,
                         const QDateTime& to) {
    // Days are what count: an end time earlier on the start day is not a reversed period.
    if (to.date() < from.date())
        throw InvalidArgumentError(QStringLiteral("Select an end date on or after the start date."));
    QList<SspPeriodRow> people;
    {
        // The enclosing block ends this cursor's life before forEmployee runs its own queries on
        // the same connection.
        RowCursor cursor(connection, QString::fromLatin1(kEmployeesWithSicknessSql),
                         {QVariant::fromValue(companyId)});
        while (cursor.next()) {
            SspPeriodRow row;
            row.employeeId = rows::requireInteger(cursor, "id");
            // A missing name part becomes empty text, so a null last name gives "Ann " with a
            // trailing space.
            row.name = rows::optionalText(cursor, "first_name").value_or(QString()) + QLatin1Char(' ') +
                       rows::optionalText(cursor, "last_name").value_or(QString());
            people.append(row);
        }
    }
    QList<SspPeriodRow> result;
    for (SspPeriodRow& row : people) {
        row.totals = SspReportingService::forEmployee(connection, row.employeeId, companyId, from, to);
        // Rows are kept by their day counts, not their amounts, so an employee with a day worth
        // zero still appears.
        if (row.totals.paidDays + row.totals.estimatedDays > 0)
            result.append(row);
    }
    return result;
}

SspReportTotals sum(const QList<SspPeriodRow>& rows) {
    SspReportTotals total;
    for (const SspPeriodRow& row : rows) {
        total.paid += row.totals.paid;
        total.estimated += row.totals.estimated;
        total.paidDays += row.totals.paidDays;
        total.estimatedDays += row.totals.estimatedDays;
        // The total is flagged as apportioned as soon as any single row is.
        total.hasApportioned = total.hasApportioned || row.totals.hasApportioned;
    }
    return total;
}

int chartWidth(int rowCount) {
    // For example, 3 rows give 330, raised to 500; 10 rows give 1100; 500 rows give 55000, capped
    // at 50000.
    return std::clamp(rowCount * kGroupWidth, kMinChartWidth, kMaxChartWidth);
}

} // namespace vexlow::ssp_period_report
