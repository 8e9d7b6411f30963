/*
 * Builds the data of the project labour cost report. It first loads the project for the company,
 * then gathers the employee and subcontractor assignments whose dates overlap an optional period.
 * Each employee is costed three ways from the newest current employment record at the assignment's
 * company: at hourly base pay, at true cost per contracted hour and at cost per productive hour.
 * The per-row costs are summed into totals, and the variance methods subtract those totals from
 * the project's quoted labour cost.
 */
#include "core/reporting/project_labour_report_data.h"

#include "core/costing/employment_cost_inputs.h"
#include "core/employment/current_employment.h"
#include "core/productive_time/company_productive_time.h"

#include "core/database/row_cursor.h"
#include "core/models/row_reader.h"

#include <cmath>

namespace vexlow {
namespace {

// Used both to spread an annual cost over contracted hours and to rebuild the annual cost from an
// hourly one, so the two steps cancel exactly.
constexpr double kWeeksPerYear = 52;

struct Period {
    std::optional<QDate> from;
    std::optional<QDate> to;

    // An open end on either side never excludes a row. With the period ending on day 10, an
    // assignment starting on day 11 is out, while one starting on day 10 is in; only the date
    // parts of the assignment's times are compared.
    bool overlaps(const std::optional<QDateTime>& start, const std::optional<QDateTime>& end) const {
        if (to && start && start->date() > *to)
            return false;
        return !(from && end && end->date() < *from);
    }
};

// The assignments of the cursor whose dates overlap the period, each read by `read` after its dates.
template <typename Labour, typename Read>
QList<Labour> overlapping(RowCursor& cursor, const Period& period, Read read) {
    QList<Labour> result;
    while (cursor.next()) {
        Labour labour;
        labour.assignedFrom = rows::optionalDate(cursor, "assigned_from");
        labour.assignedTo = rows::optionalDate(cursor, "assigned_to");
        if (!period.overlaps(labour.assignedFrom, labour.assignedTo))
            continue;
        read(cursor, labour);
        result.append(labour);
    }
    return result;
}

// What the true cost of an assignment needs besides the row itself.
struct CostedBy {
    qint64 recordId = 0;
    std::optional<QDate> dateOfBirth;
};

// Result rows keep the query's order: last name, first name, assignment id.
QList<ProjectEmployeeLabour> employeeLabour(SqliteConnection& connection, qint64 projectId,
                                            const Period& period,
                                            const std::optional<CompanyDefaults>& defaults,
                                            const CompanyProductiveTime& productiveTime) {
    QList<CostedBy> costedBy;
    QList<ProjectEmployeeLabour> result;
    {
        // The inner join to the newest current record drops any assignment whose employee has no
        // current record at the assignment's company, so such assignments never reach the report.
        RowCursor cursor(
            connection,
            QStringLiteral("SELECT a.id AS assignment_id, a.employee_id, e.first_name, e.last_name, "
                           "e.date_of_birth, a.role_on_project, a.allocated_hours, a.actual_hours, "
                           "a.overtime_hours, a.assigned_from, a.assigned_to, r.id AS record_id "
                           "FROM project_employee_assignments a "
                           "JOIN employees e ON e.id = a.employee_id "
                           // The newest current record, should several be marked current.
                           "JOIN employment_records r ON r.id = (SELECT c.id FROM "
                           "employment_records c WHERE c.employee_id = a.employee_id AND "
                           "c.company_id = a.company_id AND c.is_current = 1 "
                           "ORDER BY c.effective_date DESC, c.id DESC LIMIT 1) "
                           "WHERE a.project_id = ? ORDER BY e.last_name, e.first_name, a.id"),
            {projectId});
        result = overlapping<ProjectEmployeeLabour>(
            cursor, period, [&costedBy](const RowCursor& row, ProjectEmployeeLabour& labour) {
                labour.assignmentId = rows::requireInteger(row, "assignment_id");
                labour.employeeId = rows::requireInteger(row, "employee_id");
                labour.firstName = rows::requireText(row, "first_name");
                labour.lastName = rows::requireText(row, "last_name");
                labour.roleOnProject = rows::optionalText(row, "role_on_project");
                labour.allocatedHours = rows::optionalNumber(row, "allocated_hours");
                labour.actualHours = rows::optionalNumber(row, "actual_hours").value_or(0);
                labour.overtimeHours = rows::optionalNumber(row, "overtime_hours").value_or(0);
                const std::optional<QDateTime> born = rows::optionalDate(row, "date_of_birth");
                // Appended inside the same callback that keeps a row, so costedBy[i] always
                // belongs to result[i]; rows outside the period add to neither list.
                costedBy.append({rows::requireInteger(row, "record_id"),
                                 born ? std::optional<QDate>(born->date()) : std::nullopt});
            });
    }
    // The records are read once the cursor over the assignments is finished.
    const QDate today = QDate::currentDate();
    for (qsizetype index = 0; index < result.size(); ++index) {
        ProjectEmployeeLabour& labour = result[index];
        const Rows found = connection.query(QStringLiteral("SELECT * FROM employment_records WHERE id = ?"),
                                            {costedBy.at(index).recordId});
        const EmploymentRecord record = EmploymentRecord::fromMap(found.first());
        // Falls back first to the company default and then to the value the field was built with,
        // which is CompanyDefaults' own default.
        labour.overtimeMultiplier = record.overtimeRateMultiplier.value_or(
            defaults ? defaults->defaultOvertimeMultiplier : labour.overtimeMultiplier);
        labour.payRate = record.payRate;
        labour.payType = record.payType;
        labour.hourlyRate = hourlyBasePay(record);
        // Without defaults the row keeps a true hourly cost of 0 and no productive hourly cost, so
        // it only contributes base-pay cost.
        if (!defaults)
            continue;
        labour.trueHourlyCost = trueHourlyCost(record, *defaults, currentBonusLines(connection, record.id),
                                               costedBy.at(index).dateOfBirth, today);
        // Multiplying back by the contracted hours rebuilds the record's annual true cost. At 37.5
        // hours a week and 20 an hour this gives 37.5 × 52 × 20 = 39,000 for the productive-time
        // rate to spread over productive hours.
        const double annualTrueCost = labour.trueHourlyCost * record.contractedHoursPerWeek * kWeeksPerYear;
        labour.productiveHourlyCost = productiveTime.rateOf(record, annualTrueCost).costPerProductiveHour;
    }
    return result;
}

// A blank or whitespace-only business name counts as absent. A row with only a last name gives
// that name without a stray leading space, because the joined text is trimmed.
QString subcontractorName(const rows::Source& row) {
    if (const std::optional<QString> business = rows::optionalText(row, "business_name");
        business && !business->trimmed().isEmpty())
        return *business;
    return (rows::optionalText(row, "first_name").value_or(QString()) + QLatin1Char(' ') +
            rows::optionalText(row, "last_name").value_or(QString()))
        .trimmed();
}

// Only subcontractors with a current link to the assignment's company are listed, ordered by
// assignment id; a missing actual cost reads as 0.
QList<ProjectSubcontractorLabour> subcontractorLabour(SqliteConnection& connection, qint64 projectId,
                                                      const Period& period) {
    RowCursor cursor(
        connection,
        QStringLiteral("SELECT a.id AS assignment_id, a.subcontractor_id, s.business_name, "
                       "s.first_name, s.last_name, a.scope_of_work, a.agreed_amount, "
                       "a.actual_cost, a.assigned_from, a.assigned_to "
                       "FROM project_subcontractor_assignments a "
                       "JOIN subcontractors s ON s.id = a.subcontractor_id "
                       "WHERE a.project_id = ? AND EXISTS (SELECT 1 FROM "
                       "subcontractor_company_links l WHERE l.subcontractor_id = "
                       "a.subcontractor_id AND l.company_id = a.company_id AND l.is_current = 1) "
                       "ORDER BY a.id"),
        {projectId});
    return overlapping<ProjectSubcontractorLabour>(
        cursor, period, [](const RowCursor& row, ProjectSubcontractorLabour& labour) {
            labour.assignmentId = rows::requireInteger(row, "assignment_id");
            labour.subcontractorId = rows::requireInteger(row, "subcontractor_id");
            labour.name = subcontractorName(row);
            labour.scopeOfWork = rows::optionalText(row, "scope_of_work");
            labour.agreedAmount = rows::optionalNumber(row, "agreed_amount");
            labour.actualCost = rows::optionalNumber(row, "actual_cost").value_or(0);
        });
}

} // namespace

// The zero-hours guard avoids dividing by zero. For example, 37.5 contracted hours a week gives
// 1,950 hours a year, so an annual total cost of 39,000 comes to 20 an hour.
double trueHourlyCost(const EmploymentRecord& record, const CompanyDefaults& defaults,
                      const QList<BonusLine>& bonusLines, const std::optional<QDate>& dateOfBirth,
                      const QDate& today) {
    const double hoursPerYear = record.contractedHoursPerWeek * kWeeksPerYear;
    if (hoursPerYear <= 0)
        return 0;
    Employee employee;
    // A missing date of birth leaves the employee's date unset, so any age-based relief is worked
    // out without an age.
    if (dateOfBirth)
        employee.dateOfBirth = QDateTime(*dateOfBirth, QTime(0, 0));
    const LabourCostInputs inputs =
        employmentCostInputs(record, defaults, bonusLines, ageReliefs(employee, record, today));
    return LabourCostCalculator::calculate(inputs).totalCost() / hoursPerYear;
}

QString ProjectEmployeeLabour::name() const {
    return firstName + QLatin1Char(' ') + lastName;
}

// 10 actual hours plus 2 overtime hours at 1.5 give 13 costed hours; at 25 an hour that is 325.
std::optional<double> ProjectEmployeeLabour::productiveCost() const {
    if (!productiveHourlyCost)
        return std::nullopt;
    return costedHours() * *productiveHourlyCost;
}

// Rounded to whole pennies first. 0.006 becomes 1 penny and is Under; -0.006 becomes -1 and is
// Over.
QuoteSide quoteSide(double variance) {
    const long long pennies = std::llround(variance * 100);
    if (pennies < 0)
        return QuoteSide::Over;
    return pennies > 0 ? QuoteSide::Under : QuoteSide::On;
}

// Positive when the labour came in under the quote. A quote of 5,000 against a total of 5,200
// gives -200, which quoteSide reads as Over.
std::optional<double> ProjectLabourReportData::variance() const {
    if (!project.quotedLabourCost)
        return std::nullopt;
    return *project.quotedLabourCost - totalLabourCost();
}

std::optional<double> ProjectLabourReportData::trueVariance() const {
    if (!project.quotedLabourCost)
        return std::nullopt;
    return *project.quotedLabourCost - totalTrueLabourCost();
}

// None as soon as any employee lacks a productive cost, rather than a total that silently leaves
// those employees out.
std::optional<double> ProjectLabourReportData::totalProductiveLabourCost() const {
    if (!employeeProductiveTotal)
        return std::nullopt;
    return *employeeProductiveTotal + subcontractorTotal;
}

std::optional<double> ProjectLabourReportData::productiveVariance() const {
    const std::optional<double> total = totalProductiveLabourCost();
    if (!project.quotedLabourCost || !total)
        return std::nullopt;
    return *project.quotedLabourCost - *total;
}

QString projectLabourCostBasisNote() {
    return QStringLiteral(
        "Cost is the hours at the hourly base pay of the current employment record (a salary or day rate as "
        "its hourly equivalent), with overtime hours on top at the overtime multiplier (the company's "
        "default when the record has none). True cost is the same hours at the record's annual true cost "
        "(employer NI, pension, holiday, bonuses and overheads) per contracted hour. Productive cost is "
        "the same hours at the annual true cost per productive hour, after holidays, bank holidays, "
        "expected sickness, training and non-productive time (Settings › Company Defaults › Productive "
        "time): what an hour on a job really costs. Subcontractor labour is the actual cost recorded; "
        "variance is the quoted labour cost less the total.");
}

// Productive-time settings are read as of today, and they apply to every employee in the report.
std::optional<ProjectLabourReportData> projectLabourReportData(SqliteConnection& connection, qint64 companyId,
                                                               qint64 projectId,
                                                               const std::optional<CompanyDefaults>& defaults,
                                                               const std::optional<QDate>& from,
                                                               const std::optional<QDate>& to) {
    const Rows found = connection.query(
        QStringLiteral("SELECT * FROM projects WHERE id = ? AND company_id = ?"), {projectId, companyId});
    if (found.isEmpty())
        return std::nullopt;
    ProjectLabourReportData data;
    data.project = Project::fromMap(found.first());
    data.from = from;
    data.to = to;
    const Period period{from, to};
    data.employees = employeeLabour(connection, projectId, period, defaults,
                                    companyProductiveTime(connection, companyId, QDate::currentDate()));
    data.subcontractors = subcontractorLabour(connection, projectId, period);
    for (const ProjectEmployeeLabour& row : data.employees) {
        data.employeeTotal += row.cost();
        data.employeeTrueTotal += row.trueCost();
        const std::optional<double> productive = row.productiveCost();
        // Once one employee has no productive cost the total becomes none and stays none for the
        // rest of the loop. An empty employee list leaves it at 0.
        data.employeeProductiveTotal = productive && data.employeeProductiveTotal
                                           ? std::optional(*data.employeeProductiveTotal + *productive)
                                           : std::nullopt;
    }
    for (const ProjectSubcontractorLabour& row : data.subcontractors) {
        data.subcontractorTotal += row.actualCost;
        // Unset agreed amounts add nothing to this total, while the subcontractor's actual cost is
        // always added to its own total.
        data.agreedTotal += row.agreedAmount.value_or(0);
    }
    return data;
}

} // namespace vexlow
