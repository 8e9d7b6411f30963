#pragma once

#include "core/database/sqlite_connection.h"
#include "core/minimum_wage/minimum_wage_service.h"
#include "core/models/employee.h"
#include "core/models/project.h"
#include "core/reporting/chart_cost_entries.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// An employee of the "Recent Employees" list, with the job title of the current record.
struct RecentEmployee {
    Employee employee;
    QString jobTitle;
};

// A subcontractor with a cover, of whatever kind, that ends within 30 days or has ended.
struct InsuranceRow {
    qint64 subcontractorId = 0;
    std::optional<QString> businessName;
    QString firstName;
    QString lastName;
};

struct BirthdayRow {
    QString firstName;
    QString lastName;
    QDate dateOfBirth;
};

// What the dashboard shows of one company. The summary is read at once; the cost entries, which cost every
// employee, are worked out apart so that the summary can show before them.
struct DashboardData {
    qint64 activeEmployees = 0;
    qint64 subcontractors = 0;
    qint64 activeProjects = 0;
    QList<RecentEmployee> recentEmployees;
    QList<Project> recentProjects;
    QList<InsuranceRow> insuranceRows;
    QList<BirthdayRow> birthdayRows;
    CompanyMinimumWageCheck minimumWage;
    QList<EmpCostEntry> costEntries;
};

namespace dashboard_data {

inline constexpr int kRecentCount = 3;
inline constexpr int kInsuranceNoticeDays = 30;

// Counts, the three most recently changed employees and projects, the insurance rows (each subcontractor
// once, however many links it has with the company), the birthdays of `today`'s month and the minimum wage
// check of the staff. The cost entries stay empty. Throws DatabaseError.
DashboardData loadSummary(SqliteConnection& connection, qint64 companyId, const QDate& today);

// The dashboard's workforce entries: every active employee with a current record at the company, costed
// as a year of that record alone (age reliefs on `today`, no overtime, bonuses, recruitment or SSP), most
// expensive first. Empty without defaults. Throws DatabaseError.
QList<EmpCostEntry> costEntries(SqliteConnection& connection, qint64 companyId,
                                const std::optional<CompanyDefaults>& defaults, const QDate& today);

// The file behind `connection`, so that a worker thread can read it over a connection of its own; empty
// for an in-memory database.
QString databaseFileOf(SqliteConnection& connection);

// costEntries over a connection of its own to `file`, for a worker thread: the application's connection
// belongs to the interface thread.
QList<EmpCostEntry> costEntriesFromFile(const QString& file, qint64 companyId,
                                        const std::optional<CompanyDefaults>& defaults, const QDate& today);

} // namespace dashboard_data
} // namespace vexlow
