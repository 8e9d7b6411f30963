#pragma once

#include "core/database/sqlite_connection.h"
#include "core/productive_time/company_productive_time.h"
#include "core/productive_time/job_work.h"
#include "core/productive_time/subcontractor_job_cost.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vexlow {

// The work and the people the user weighs for it.
struct JobCostRequest {
    qint64 companyId = 0;
    double hours = 0;
    QDate start;
    QList<qint64> employeeIds;
    QStringList jobTitles; // each stands for the company's employees with that title, taken together
    QList<qint64> subcontractorIds;
    bool vatReclaimed = true;
};

// One candidate's cost for the work. A candidate whose cost cannot be had keeps none and says why in its
// warnings.
struct JobCandidate {
    enum class Kind { Employee, JobTitle, Subcontractor };
    Kind kind = Kind::Employee;
    qint64 id = 0; // the employee's or subcontractor's; 0 for a job title
    QString name;
    QString trade;                         // the job title, or the link's trade
    QString basis;                         // how the cost was reached
    std::optional<double> cost;            // for the work
    std::optional<double> costPerHour;     // of the work
    std::optional<double> annualCost;      // an employee's annual true cost; a title's average
    std::optional<double> productiveHours; // an employee's a year; a title's average
    SubcontractorJobCost subcontract;      // subcontractors only
    QStringList warnings;

    bool isEmployed() const { return kind != Kind::Subcontractor; }
};

// Where employing an employee (or a title's typical employee) starts to cost less than subcontracting the
// same trade.
struct BreakEven {
    QString employee;
    QString subcontractor;
    double hoursPerYear = 0;
    QString sentence;
    // Set when the break-even lies beyond the productive hours one employee works in a year: the
    // subcontractor then costs less at any amount of work one person could do.
    QString note;
};

struct JobCostComparison {
    JobWork work;
    CompanyProductiveTime basis; // what the employees were costed under
    bool vatReclaimed = true;
    QList<JobCandidate> candidates; // cheapest first, those without a cost last
    QList<BreakEven> breakEvens;    // for each employee and subcontractor of the same trade
};

namespace report_data {

// The company's hours in a working day: its default weekly hours over its working days, from the defaults in
// force. Throws InvalidArgumentError when the company has no defaults or no working days.
double companyHoursPerDay(SqliteConnection& connection, qint64 companyId);

// Said under the table: CIS is withheld from the subcontractor's pay, never added to the cost.
QString cisNote();

// Costs every candidate for the work: an employee at the cost per productive hour (annual true cost with the
// tax year's confirmed SSP, under the company's productive-time settings), a subcontractor at the terms of
// the current link. Throws InvalidArgumentError for work of no hours, no candidates, a company without
// defaults, or an id that is not a candidate of the company.
JobCostComparison compareJobCosts(SqliteConnection& connection, const JobCostRequest& request,
                                  const QDateTime& now);

} // namespace report_data
} // namespace vexlow
