/*
 * Turns the company's minimum-wage check into dashboard alerts. Each employee gives at most one
 * alert: an error when paid below the rate today, otherwise a warning when below it at a change
 * within the notice window. A note about rates not yet entered joins the warnings when that date
 * is within the same window. The errors are listed before the warnings.
 */
#include "core/reporting/minimum_wage_alerts.h"

#include "core/minimum_wage/minimum_wage_texts.h"

namespace vexlow::dashboard_alerts {
namespace {

// "Kieran Walsh, £9.00 an hour against £10.85". Joined rather than formatted with arg(): a name holding
// "%1" must stay as typed.
QString payAgainstRate(const EmployeeMinimumWageCheck& check, const MinimumWageAssessment& assessment) {
    return check.name + QStringLiteral(", ") + minimum_wage_texts::hourlyPay(assessment) +
           QStringLiteral(" an hour against ") + minimum_wage_texts::rate(assessment);
}

// Inclusive: a day exactly kMinimumWageNoticeDays ahead is within notice, and so is any day
// already past.
bool isWithinNotice(const QDate& day, const QDate& today) {
    return day <= today.addDays(kMinimumWageNoticeDays);
}

} // namespace

QList<Alert> minimumWageAlerts(const CompanyMinimumWageCheck& check) {
    QList<Alert> below;
    QList<Alert> coming;
    for (const EmployeeMinimumWageCheck& employee : check.employees) {
        if (employee.today.isBelow()) {
            below.append({Alert::Kind::Error,
                          QStringLiteral("Below minimum wage: ") + payAgainstRate(employee, employee.today),
                          Alert::Icon::Warning,
                          {},
                          employee.employeeId});
        } else if (employee.atNextChange.isBelow() && isWithinNotice(employee.nextChange.date, check.today)) {
            coming.append({Alert::Kind::Warning,
                           QStringLiteral("Below minimum wage ") + employee.nextChangeLabel +
                               QStringLiteral(": ") + payAgainstRate(employee, employee.atNextChange),
                           Alert::Icon::Warning,
                           {},
                           employee.employeeId});
        }
    }
    // The optional date is dereferenced only after it is known to be set.
    if (check.unenteredApril && isWithinNotice(*check.unenteredApril, check.today))
        coming.append({Alert::Kind::Warning, check.unenteredRatesNote(), Alert::Icon::Warning, {}, {}});
    // All errors come first, then the warnings, each group in the check's order of employees.
    return below + coming;
}

} // namespace vexlow::dashboard_alerts
