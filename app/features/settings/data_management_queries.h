#pragma once

#include <QList>
#include <QString>

namespace vexlow {

// A company as the bundle export offers it.
struct CompanyChoice {
    qint64 id = 0;
    QString displayName;
};

// The data-management tab's own reads and writes on DatabaseHelper's database.
namespace data_management_queries {

// Every active company, ordered by name, named by its trading name when that is not empty.
QList<CompanyChoice> exportableCompanies();

// Deletes the company row; the rows that belong to it go with it through the cascading foreign keys.
// Employees and subcontractors, which belong to no single company, stay. Writes no audit row.
void deleteCompany(qint64 companyId);

} // namespace data_management_queries
} // namespace vexlow
