#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/bonus_line.h"
#include "core/models/company_defaults.h"
#include "core/models/employment_record.h"
#include "core/models/project.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// An employee assigned to the project: the actual hours at the base pay of an hour of the employee's
// current record at the assignment's company (a salary or day rate is turned into its hourly equivalent,
// never multiplied by the hours as it stands), and the same hours at the true cost of an hour. Overtime
// hours come on top of the actual hours, each costing the overtime multiplier times an hour, at base pay
// and at true cost alike.
struct ProjectEmployeeLabour {
    qint64 assignmentId = 0;
    qint64 employeeId = 0;
    QString firstName;
    QString lastName;
    std::optional<QString> roleOnProject;
    std::optional<double> allocatedHours;
    double actualHours = 0;   // 0 when not recorded
    double overtimeHours = 0; // 0 when not recorded
    // The record's overtime multiplier, else the company's default.
    double overtimeMultiplier = CompanyDefaults{}.defaultOvertimeMultiplier;
    double payRate = 0;
    QString payType;
    double hourlyRate = 0; // the pay rate as the base pay of an hour, whatever the pay type
    // The record's annual true cost (employer NI, pension, holiday, overheads, bonuses) per contracted
    // hour; 0 without company defaults or contracted hours.
    double trueHourlyCost = 0;
    // The same annual true cost per productive hour, under the company's productive-time settings: what an
    // hour on a job really costs once holidays, sickness, training and non-productive time are paid for.
    // None without company defaults or when the record leaves no productive hours.
    std::optional<double> productiveHourlyCost;
    std::optional<QDateTime> assignedFrom;
    std::optional<QDateTime> assignedTo;

    // "First Last".
    QString name() const;
    // The hours as they are paid: the actual hours and the overtime hours at their multiplier.
    double costedHours() const { return actualHours + overtimeHours * overtimeMultiplier; }
    double cost() const { return costedHours() * hourlyRate; }
    double trueCost() const { return costedHours() * trueHourlyCost; }
    std::optional<double> productiveCost() const;
};

// The true cost of an hour of the record: its annual total cost under `defaults` spread over the
// contracted hours of a year; 0 when it has no contracted hours.
double trueHourlyCost(const EmploymentRecord& record, const CompanyDefaults& defaults,
                      const QList<BonusLine>& bonusLines, const std::optional<QDate>& dateOfBirth,
                      const QDate& today);

// A subcontractor assigned to the project, with a current link to the assignment's company.
struct ProjectSubcontractorLabour {
    qint64 assignmentId = 0;
    qint64 subcontractorId = 0;
    QString name; // the business name, else "First Last"
    std::optional<QString> scopeOfWork;
    std::optional<double> agreedAmount;
    double actualCost = 0; // 0 when not recorded
    std::optional<QDateTime> assignedFrom;
    std::optional<QDateTime> assignedTo;
};

// Which side of the quoted labour cost a variance puts the labour, as the variance reads to the penny: a
// variance of -0.004 shows as £0.00 and is on the quote, not over it.
enum class QuoteSide { Under, On, Over };
QuoteSide quoteSide(double variance);

// What the Project Labour Cost Report prints.
struct ProjectLabourReportData {
    Project project;
    std::optional<QDate> from; // the period the assignments were restricted to, when one was given
    std::optional<QDate> to;
    QList<ProjectEmployeeLabour> employees;
    QList<ProjectSubcontractorLabour> subcontractors;
    double employeeTotal = 0;
    double employeeTrueTotal = 0; // the employees' hours at their true cost
    // The employees' hours at their cost per productive hour; none when one of them has no such cost.
    std::optional<double> employeeProductiveTotal = 0;
    double subcontractorTotal = 0; // of the actual costs
    double agreedTotal = 0;        // of the agreed amounts that are set

    double totalLabourCost() const { return employeeTotal + subcontractorTotal; }
    double totalTrueLabourCost() const { return employeeTrueTotal + subcontractorTotal; }
    // The quoted labour cost less the total; none when the project has no quoted labour cost.
    std::optional<double> variance() const;
    std::optional<double> trueVariance() const;
    std::optional<double> totalProductiveLabourCost() const;
    std::optional<double> productiveVariance() const;
};

// What each labour column costs an hour at, in words, for under the tables of the tab and the report.
QString projectLabourCostBasisNote();

// The project's labour at the company; none when there is no such project or it belongs to another
// company. With a period (either end may be open) only assignments whose from..to dates overlap it count;
// an assignment without an end date runs on. True costs are worked out under `defaults` (the company's in
// force), with ages taken today; without defaults they are 0.
std::optional<ProjectLabourReportData>
projectLabourReportData(SqliteConnection& connection, qint64 companyId, qint64 projectId,
                        const std::optional<CompanyDefaults>& defaults,
                        const std::optional<QDate>& from = std::nullopt,
                        const std::optional<QDate>& to = std::nullopt);

} // namespace vexlow
