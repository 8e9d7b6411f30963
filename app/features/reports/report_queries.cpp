/*
 * Turns three company-scoped SELECTs into lists of id-and-label choices for the report
 * configurator's drop-downs. Each public query builds its SQL and hands it, with the company id as
 * the only bound value, to one shared reader that walks the rows through a RowCursor. The label is
 * the second column, with the third column appended after a blank when it is not null, which is
 * how the employee query's first and last names become one label.
 */
#include "features/reports/report_queries.h"

#include "core/database/row_cursor.h"
#include "core/employment/current_employment.h"

namespace vexlow::report_queries {
namespace {

// Reads (id, label) pairs: the first column is the id, the label joins the remaining text columns with
// a blank.
QList<ReportChoice> readChoices(SqliteConnection& connection, const QString& sql, qint64 companyId) {
    RowCursor cursor(connection, sql, {QVariant::fromValue(companyId)});
    QList<ReportChoice> choices;
    while (cursor.next()) {
        const Cell second = cursor.cell(2);
        QString label = cursor.cell(1).text;
        // A null third column adds nothing, so a missing last name gives "Ann" rather than "Ann "
        // with a trailing blank.
        if (second.kind != Cell::Kind::Null)
            label += QLatin1Char(' ') + second.text;
        choices.append({cursor.cell(0).integer, label});
    }
    return choices;
}

} // namespace

QList<ReportChoice> employeeChoices(SqliteConnection& connection, qint64 companyId) {
    return readChoices(connection,
                       QStringLiteral("SELECT e.id, e.first_name, e.last_name FROM employees e JOIN (%1) er "
                                      "ON e.id = er.employee_id WHERE e.is_active = 1 ORDER BY e.last_name")
                           .arg(newestCurrentRecordsSql()),
                       companyId);
}

QList<ReportChoice> projectChoices(SqliteConnection& connection, qint64 companyId) {
    return readChoices(
        connection,
        QStringLiteral("SELECT id, project_name FROM projects WHERE company_id = ? AND is_active = 1 "
                       "ORDER BY project_name"),
        companyId);
}

QList<ReportChoice> calculationChoices(SqliteConnection& connection, qint64 companyId) {
    return readChoices(connection,
                       QStringLiteral("SELECT id, label FROM quick_calculations WHERE company_id = ? "
                                      "ORDER BY created_at DESC, id DESC"),
                       companyId);
}

} // namespace vexlow::report_queries
