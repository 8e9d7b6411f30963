#pragma once

#include "core/database/sqlite_connection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// One employee as the list documents print them. The employment fields are those of the current record at
// the company; the list of unassigned employees leaves them empty. Empty texts read as missing.
struct EmployeeListEntry {
    QString firstName;
    QString lastName;
    std::optional<QString> employeeNumber;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QDate> dateOfBirth;
    std::optional<QString> jobTitle;
    std::optional<QString> department;
    std::optional<double> payRate;
    std::optional<QString> payType;
    std::optional<QDate> startDate;
    std::optional<QDate> endDate;

    // "First Last".
    QString fullName() const;
};

struct CompanyListEntry {
    QString name;
    std::optional<QString> registrationNumber;
    std::optional<QString> vatNumber;
    std::optional<QString> email;
};

namespace report_data {

// The active employees with a current record at the company, by last name then first name.
QList<EmployeeListEntry> employeeList(SqliteConnection& connection, qint64 companyId);
// The employee list's query, one parameter (the company id).
QString employeeListSql();
// Every active company, by name.
QList<CompanyListEntry> companyList(SqliteConnection& connection);
// Active employees with no current record at any company, by last name then first name.
QList<EmployeeListEntry> unassignedEmployees(SqliteConnection& connection);

} // namespace report_data
} // namespace vexlow
