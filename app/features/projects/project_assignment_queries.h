#pragma once

#include "core/database/sqlite_connection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// Someone who can be put on a project, as a drop-down lists them.
struct AssignableWorker {
    qint64 id = 0;
    QString name;
};

// What the user records about an employee on a project.
struct EmployeeAssignmentTerms {
    std::optional<QString> role;
    std::optional<double> allocatedHours;
    double actualHours = 0;
    double overtimeHours = 0;
    QDate from;
    std::optional<QDate> to;
};

// What the user records about a subcontractor on a project.
struct SubcontractorAssignmentTerms {
    std::optional<QString> scopeOfWork;
    std::optional<double> agreedAmount;
    double actualCost = 0;
    QDate from;
    std::optional<QDate> to;
};

// The project's employee and subcontractor assignments. Every change is written together with an audit row
// on the project (entity type "project"), both or neither. Terms with negative hours or amounts, no start
// date or an end before the start are refused with an InvalidArgumentError; an assignment that is not the
// project's (or no longer exists) with a StateError.
namespace project_assignment_queries {

// The active employees with a current employment record at the company, by name.
QList<AssignableWorker> assignableEmployees(SqliteConnection& connection, qint64 companyId);
// The active subcontractors with a current link to the company, by name (the business name when there is
// one).
QList<AssignableWorker> assignableSubcontractors(SqliteConnection& connection, qint64 companyId);

// From now, with no hours recorded.
void assignEmployee(SqliteConnection& connection, qint64 projectId, qint64 companyId, qint64 employeeId);
void updateEmployeeAssignment(SqliteConnection& connection, qint64 projectId, qint64 assignmentId,
                              const EmployeeAssignmentTerms& terms);
void removeEmployeeAssignment(SqliteConnection& connection, qint64 projectId, qint64 assignmentId);

void assignSubcontractor(SqliteConnection& connection, qint64 projectId, qint64 companyId,
                         qint64 subcontractorId, const SubcontractorAssignmentTerms& terms);
void updateSubcontractorAssignment(SqliteConnection& connection, qint64 projectId, qint64 assignmentId,
                                   const SubcontractorAssignmentTerms& terms);
void removeSubcontractorAssignment(SqliteConnection& connection, qint64 projectId, qint64 assignmentId);

// The reason the terms cannot be kept, or none when they can.
std::optional<QString> problemWith(const EmployeeAssignmentTerms& terms);
std::optional<QString> problemWith(const SubcontractorAssignmentTerms& terms);

} // namespace project_assignment_queries
} // namespace vexlow
