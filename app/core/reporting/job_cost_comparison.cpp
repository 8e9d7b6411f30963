/*
 * Costs each candidate a request names for one piece of work and ranks them. compareJobCosts
 * checks the request, reads the company defaults, the work's dates and hours, today's
 * productive-time settings and the minimum-wage check once into a Costing, and hands that same
 * Costing to the builders for job titles, employees and subcontractors. The candidates are
 * appended in that order, then stable-sorted so the cheapest come first and those without a cost
 * come last. Break-evens are worked out last, over the sorted list, for every employed candidate
 * paired with every subcontractor of the same trade.
 */
#include "core/reporting/job_cost_comparison.h"

#include "core/database/read_snapshot.h"
#include "core/database/record_queries.h"
#include "core/employment/current_employment.h"
#include "core/errors.h"
#include "core/minimum_wage/minimum_wage_service.h"
#include "core/models/employee.h"
#include "core/models/subcontractor.h"
#include "core/productive_time/break_even.h"
#include "core/productive_time/company_productive_time.h"
#include "core/productive_time/trade_match.h"
#include "core/reporting/current_staff.h"
#include "core/reporting/job_cost_warnings.h"
#include "core/sickness/ssp_reporting_service.h"
#include "core/state/company_defaults_versions.h"
#include "core/utils/number_format.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace vexlow::report_data {
namespace {

// What the comparison reads once for all candidates.
struct Costing {
    // Held by reference, so a Costing must not outlive the connection it was built with.
    SqliteConnection& connection;
    qint64 companyId;
    CompanyDefaults defaults;
    // The settings in force today (compareJobCosts passes now.date()), not on the first day of the
    // work.
    CompanyProductiveTime basis;
    JobWork work;
    QDateTime now;
    // The staff checked against the minimum wage on the first day of the work, by employee id.
    QHash<qint64, EmployeeMinimumWageCheck> minimumWage;

    // An employee absent from the check gets no lines; otherwise the check is read against the
    // work's last day, with `who` leading each line when several employees share one candidate.
    QStringList minimumWageWarnings(qint64 employeeId, const QString& who = {}) const {
        const auto check = minimumWage.constFind(employeeId);
        return check == minimumWage.cend() ? QStringList()
                                           : job_cost_warnings::minimumWage(*check, work.end(), who);
    }
};

// Keyed by employee id; if the company check listed an id twice, the later entry would replace the
// earlier.
QHash<qint64, EmployeeMinimumWageCheck> minimumWageByEmployee(SqliteConnection& connection, qint64 companyId,
                                                              const QDate& workStart) {
    QHash<qint64, EmployeeMinimumWageCheck> checks;
    for (const EmployeeMinimumWageCheck& check :
         MinimumWageService::checkCompany(connection, companyId, workStart).employees)
        checks.insert(check.employeeId, check);
    return checks;
}

struct CostedEmployee {
    QString name;
    ProductiveRate rate;
};

// Whole hours show no decimals and others show two: 80 gives "80 hours", 7.5 gives "7.50 hours".
QString workHoursText(double hours) {
    return groupedNumber(hours, hours == std::floor(hours) ? 0 : 2) + QStringLiteral(" hours");
}

// The annual true cost as of `now`, turned into a productive-hour rate under the company's
// settings; rateOf decides whether a cost per productive hour can be had.
CostedEmployee costEmployee(const Costing& costing, const Employee& employee,
                            const EmploymentRecord& record) {
    const double annual = SspReportingService::annualEmployeeCost(costing.connection, employee, record,
                                                                  costing.defaults, costing.now)
                              .totalCost();
    return {employee.displayName(), costing.basis.rateOf(record, annual)};
}

// For example, £30 per productive hour for 80 hours of work gives a cost of £2,400, and the basis
// spells out the same sum.
void priceAtProductiveRate(JobCandidate& candidate, double costPerProductiveHour, double hours) {
    candidate.costPerHour = costPerProductiveHour;
    candidate.cost = costPerProductiveHour * hours;
    candidate.basis =
        formatMoney(costPerProductiveHour) + QStringLiteral(" per productive hour × ") + workHoursText(hours);
}

// An id that is inactive, unknown, or without a current record at the company throws rather than
// giving a candidate.
JobCandidate employeeCandidate(const Costing& costing, qint64 employeeId) {
    const std::optional<Employee> employee = record_queries::first<Employee>(
        costing.connection, QStringLiteral("SELECT * FROM employees WHERE id = ? AND is_active = 1"),
        {employeeId});
    const std::optional<EmploymentRecord> record =
        employee ? currentEmploymentRecord(costing.connection, employeeId, costing.companyId) : std::nullopt;
    if (!record)
        throw InvalidArgumentError(
            QStringLiteral("Employee %1 is not an active employee of the company.").arg(employeeId));
    const CostedEmployee costed = costEmployee(costing, *employee, *record);
    JobCandidate candidate;
    candidate.kind = JobCandidate::Kind::Employee;
    candidate.id = employeeId;
    candidate.name = costed.name;
    candidate.trade = record->jobTitle.trimmed();
    candidate.annualCost = costed.rate.annualCost;
    // Without a cost per productive hour the candidate keeps no cost, so it sorts last, and the
    // reason goes into its warnings.
    if (costed.rate.costPerProductiveHour) {
        candidate.productiveHours = costed.rate.hours.productiveHours;
        priceAtProductiveRate(candidate, *costed.rate.costPerProductiveHour, costing.work.hours);
    } else {
        candidate.warnings.append(costed.rate.hours.problem());
    }
    // Added whether or not a cost was found, so a costless employee still shows a pay shortfall.
    candidate.warnings.append(costing.minimumWageWarnings(employeeId));
    return candidate;
}

// The title's employees taken together: their summed cost over their summed productive hours, so that the
// title costs what sending any of them costs on average. Employees without productive hours are left out
// and named.
JobCandidate jobTitleCandidate(const Costing& costing, const QString& title) {
    JobCandidate candidate;
    candidate.kind = JobCandidate::Kind::JobTitle;
    // The requested spelling stands only until a record matches; the first match replaces it.
    candidate.trade = title.trimmed();
    double cost = 0;
    double hours = 0;
    int counted = 0;
    bool matched = false;
    forEachCurrentEmployee(
        costing.connection, costing.companyId, [&](const Employee& employee, const EmploymentRecord& record) {
            // Both sides are trimmed and compared without regard to case, so "electrician "
            // matches "Electrician".
            if (record.jobTitle.trimmed().compare(title.trimmed(), Qt::CaseInsensitive) != 0)
                return;
            if (!matched)
                candidate.trade = record.jobTitle.trimmed(); // as the records write it
            matched = true;
            const CostedEmployee costed = costEmployee(costing, employee, record);
            // Each matched employee is checked, including one about to be left out for lack of
            // productive hours.
            candidate.warnings.append(
                costing.minimumWageWarnings(employee.id.value_or(0), costed.name + QStringLiteral(": ")));
            if (!costed.rate.costPerProductiveHour) {
                candidate.warnings.append(costed.name + QStringLiteral(" left out: ") +
                                          costed.rate.hours.problem());
                return;
            }
            cost += costed.rate.annualCost;
            hours += costed.rate.hours.productiveHours;
            ++counted;
        });
    // Throws only when nobody holds the title; if everyone who holds it is left out, the candidate
    // comes back with no cost and a warning for each.
    if (!matched)
        throw InvalidArgumentError(QStringLiteral("No active employee of the company has the job title %1.")
                                       .arg(QLatin1Char('"') + title + QLatin1Char('"')));
    // The count is of employees costed, not matched: with three matched and one left out this
    // reads "Electrician (2 employees)".
    candidate.name =
        candidate.trade +
        QStringLiteral(" (%1 employee%2)").arg(counted).arg(QLatin1String(counted == 1 ? "" : "s"));
    // For £40,000 over 1,500 hours and £50,000 over 1,600, the annual cost and hours are averaged
    // to £45,000 and 1,550, while the rate is £90,000 / 3,100 ≈ £29.03, not the mean of £26.67 and
    // £31.25.
    if (counted > 0) {
        candidate.annualCost = cost / counted;
        candidate.productiveHours = hours / counted;
        priceAtProductiveRate(candidate, cost / hours, costing.work.hours);
    }
    return candidate;
}

JobCandidate subcontractorCandidate(const Costing& costing, qint64 subcontractorId, bool vatReclaimed) {
    const std::optional<Subcontractor> subcontractor = record_queries::first<Subcontractor>(
        costing.connection, QStringLiteral("SELECT * FROM subcontractors WHERE id = ? AND is_active = 1"),
        {subcontractorId});
    // Of several current links, the one with the latest effective date wins, and the highest id
    // breaks a tie.
    const std::optional<SubcontractorCompanyLink> link =
        subcontractor
            ? record_queries::first<SubcontractorCompanyLink>(
                  costing.connection,
                  QStringLiteral("SELECT * FROM subcontractor_company_links WHERE subcontractor_id = ? "
                                 "AND company_id = ? AND is_current = 1 "
                                 "ORDER BY effective_date DESC, id DESC LIMIT 1"),
                  {subcontractorId, costing.companyId})
            : std::nullopt;
    if (!link)
        throw InvalidArgumentError(
            QStringLiteral("Subcontractor %1 has no current engagement with the company.")
                .arg(subcontractorId));
    JobCandidate candidate;
    candidate.kind = JobCandidate::Kind::Subcontractor;
    candidate.id = subcontractorId;
    candidate.name = subcontractor->displayName();
    candidate.trade = link->trade.value_or(QString()).trimmed();
    candidate.subcontract = subcontractorJobCost(*link, costing.work, vatReclaimed);
    candidate.basis = candidate.subcontract.basis;
    candidate.cost = candidate.subcontract.total();
    // work.hours is above 0 here, because requireCostable has already rejected anything else.
    candidate.costPerHour = *candidate.cost / costing.work.hours;
    // Assigned rather than appended: a subcontractor's warnings are only about its insurance.
    candidate.warnings = job_cost_warnings::insurance(*subcontractor, costing.now.date(), costing.work.end());
    return candidate;
}

// A title candidate reads as the lower-cased title alone ("electrician"), an employee as title
// then name ("electrician Jamal Osei"), and "employee" stands in when there is no title.
QString employeeWords(const JobCandidate& employee) {
    const QString trade = employee.trade.isEmpty() ? QStringLiteral("employee") : employee.trade.toLower();
    return employee.kind == JobCandidate::Kind::JobTitle ? trade : trade + QLatin1Char(' ') + employee.name;
}

// No break-even without the employee's annual cost, the subcontractor's hourly cost, and a trade
// match judged by sameTrade.
std::optional<BreakEven> breakEvenOf(const JobCandidate& employee, const JobCandidate& subcontractor) {
    if (!employee.annualCost || !subcontractor.costPerHour || !sameTrade(employee.trade, subcontractor.trade))
        return std::nullopt;
    const std::optional<double> hours =
        breakEvenHoursPerYear(*employee.annualCost, *subcontractor.costPerHour);
    if (!hours)
        return std::nullopt;
    BreakEven breakEven{employee.name, subcontractor.name, *hours,
                        breakEvenSentence(*hours, employeeWords(employee), subcontractor.name), QString()};
    // The note is added only when the employee's productive hours are known and the break-even
    // lies beyond them.
    if (employee.productiveHours && *hours > *employee.productiveHours)
        breakEven.note =
            QStringLiteral("That is more than the %1 productive hours one employee works in a year, "
                           "so %2 costs less at any amount of work one person could do.")
                .arg(groupedNumber(*employee.productiveHours, 0), subcontractor.name);
    return breakEven;
}

// Employed candidates form the outer loop, so the results follow the sorted order of the
// employees, then of the subcontractors.
QList<BreakEven> breakEvensOf(const QList<JobCandidate>& candidates) {
    QList<BreakEven> found;
    for (const JobCandidate& employee : candidates) {
        if (!employee.isEmployed())
            continue;
        for (const JobCandidate& subcontractor : candidates) {
            if (subcontractor.isEmployed())
                continue;
            if (const std::optional<BreakEven> breakEven = breakEvenOf(employee, subcontractor))
                found.append(*breakEven);
        }
    }
    return found;
}

void requireCostable(const JobCostRequest& request) {
    // Written as !(hours > 0) so that NaN is refused as well as zero and negatives.
    if (!(request.hours > 0))
        throw InvalidArgumentError(QStringLiteral("State the work as a number of hours or days above 0."));
    if (request.employeeIds.isEmpty() && request.jobTitles.isEmpty() && request.subcontractorIds.isEmpty())
        throw InvalidArgumentError(
            QStringLiteral("Choose at least one employee or subcontractor to compare."));
}

CompanyDefaults costingDefaults(SqliteConnection& connection, qint64 companyId) {
    const std::optional<CompanyDefaults> defaults = companyDefaultsInForce(connection, companyId);
    if (!defaults)
        throw InvalidArgumentError(QStringLiteral("The company has no defaults to cost with."));
    // Also refuses NaN, and keeps the divisions by working days in workOf and companyHoursPerDay
    // from dividing by zero.
    if (!(defaults->defaultWorkingDaysPerWeek > 0))
        throw InvalidArgumentError(
            QStringLiteral("The company's defaults have no working days, so a day of work has no hours."));
    return *defaults;
}

JobWork workOf(const JobCostRequest& request, const CompanyDefaults& defaults, const QDate& today) {
    JobWork work;
    work.hours = request.hours;
    work.workingDaysPerWeek = defaults.defaultWorkingDaysPerWeek;
    // For example, 40 weekly hours over 5 days gives 8 hours a day.
    work.hoursPerDay = defaults.defaultWeeklyHours / defaults.defaultWorkingDaysPerWeek;
    // No valid start in the request means the work starts today.
    work.start = request.start.isValid() ? request.start : today;
    return work;
}

// Each candidate once, in the order first given.
QList<qint64> once(const QList<qint64>& ids) {
    QList<qint64> unique;
    for (const qint64 id : ids)
        if (!unique.contains(id))
            unique.append(id);
    return unique;
}

// Titles are trimmed and compared without regard to case, keeping the first spelling: "
// Electrician" and "electrician" give "Electrician".
QStringList titlesOnce(const QStringList& titles) {
    QStringList unique;
    for (const QString& title : titles)
        if (!unique.contains(title.trimmed(), Qt::CaseInsensitive))
            unique.append(title.trimmed());
    return unique;
}

} // namespace

// The same division as workOf, so the hours shown outside the comparison agree with those it costs
// with.
double companyHoursPerDay(SqliteConnection& connection, qint64 companyId) {
    const CompanyDefaults defaults = costingDefaults(connection, companyId);
    return defaults.defaultWeeklyHours / defaults.defaultWorkingDaysPerWeek;
}

QString cisNote() {
    return QStringLiteral("CIS deductions are withheld from a subcontractor's payment and passed to HMRC on "
                          "their behalf: they are not a cost to the company and are not added.");
}

JobCostComparison compareJobCosts(SqliteConnection& connection, const JobCostRequest& request,
                                  const QDateTime& now) {
    // Checked before anything is read, so a bad request fails without touching the database.
    requireCostable(request);
    // Kept alive for the rest of the call, so every read below happens within its scope.
    const ReadSnapshot snapshot(connection);
    const CompanyDefaults defaults = costingDefaults(connection, request.companyId);
    const JobWork work = workOf(request, defaults, now.date());
    // The minimum wage is checked on the work's first day, while productive time is taken as of
    // today.
    const Costing costing{connection,
                          request.companyId,
                          defaults,
                          companyProductiveTime(connection, request.companyId, now.date()),
                          work,
                          now,
                          minimumWageByEmployee(connection, request.companyId, work.start)};

    JobCostComparison comparison;
    comparison.work = costing.work;
    comparison.basis = costing.basis;
    comparison.vatReclaimed = request.vatReclaimed;
    for (const QString& title : titlesOnce(request.jobTitles))
        comparison.candidates.append(jobTitleCandidate(costing, title));
    for (const qint64 id : once(request.employeeIds))
        comparison.candidates.append(employeeCandidate(costing, id));
    for (const qint64 id : once(request.subcontractorIds))
        comparison.candidates.append(subcontractorCandidate(costing, id, request.vatReclaimed));
    // Stable, so candidates of equal cost, and all those without one, keep the order of titles,
    // then employees, then subcontractors.
    std::stable_sort(comparison.candidates.begin(), comparison.candidates.end(),
                     [](const JobCandidate& a, const JobCandidate& b) {
                         if (a.cost && b.cost)
                             return *a.cost < *b.cost;
                         // A costed candidate goes before one without a cost; two without a cost
                         // compare equal.
                         return a.cost.has_value() && !b.cost.has_value();
                     });
    // Runs on the sorted list, so the break-evens follow the table's order.
    comparison.breakEvens = breakEvensOf(comparison.candidates);
    return comparison;
}

} // namespace vexlow::report_data
