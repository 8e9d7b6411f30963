#pragma once

#include "core/database/sqlite_connection.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vexlow {

// Someone the job comparison can send: an employee with a current record at the company, or a subcontractor
// with a current link to it.
struct CandidateChoice {
    qint64 id = 0;
    QString name;
    QString trade; // the employee's job title, the link's trade; empty when there is none
};

namespace job_cost_candidates {

// Active employees with a current record at the company, by last name then first name.
QList<CandidateChoice> employees(SqliteConnection& connection, qint64 companyId);
// The distinct job titles of those employees, alphabetically (without regard to case).
QStringList jobTitles(const QList<CandidateChoice>& employees);
// Active subcontractors with a current link to the company, by name.
QList<CandidateChoice> subcontractors(SqliteConnection& connection, qint64 companyId);

} // namespace job_cost_candidates
} // namespace vexlow
