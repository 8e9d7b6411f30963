#pragma once

#include "core/database/sqlite_connection.h"

#include <QList>
#include <QString>

namespace vexlow {

// A company as the bundle export offers it.
struct CompanyChoice {
    qint64 id = 0;
    QString displayName;
};

// The data-management tab's own reads and writes.
namespace data_management_queries {

// Every active company, ordered by name, named by its trading name when that is not empty.
QList<CompanyChoice> exportableCompanies(SqliteConnection& connection);

// Deletes the company row; the rows that belong to it go with it through the cascading foreign keys.
// Employees and subcontractors, which belong to no single company, stay. Writes no audit row.
void deleteCompany(SqliteConnection& connection, qint64 companyId);

} // namespace data_management_queries
} // namespace vexlow
