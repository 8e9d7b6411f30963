#pragma once

#include "core/database/sqlite_connection.h"

#include <QList>
#include <QString>

namespace vexlow {

// One thing the report configurator offers to choose: the row's id and what the drop-down shows.
struct ReportChoice {
    qint64 id;
    QString label;
};

// The report configurator's reads.
namespace report_queries {

// Active employees with a current record at the company, by last name, shown as "First Last".
QList<ReportChoice> employeeChoices(SqliteConnection& connection, qint64 companyId);
// The company's active projects by name.
QList<ReportChoice> projectChoices(SqliteConnection& connection, qint64 companyId);
// The company's saved calculations, newest first, shown by label.
QList<ReportChoice> calculationChoices(SqliteConnection& connection, qint64 companyId);

} // namespace report_queries
} // namespace vexlow
