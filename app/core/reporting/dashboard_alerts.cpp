/*
 * Turns loaded dashboard data into the ordered chips of the alerts panel. Minimum wage alerts come
 * first, then one warning per insurance row leading to the subcontractor list, then one info chip
 * per birthday leading to the employee list.
 */
#include "core/reporting/dashboard_alerts.h"

#include "core/reporting/minimum_wage_alerts.h"

namespace vexlow::dashboard_alerts {

QList<Alert> alertsOf(const DashboardData& data) {
    QList<Alert> alerts = minimumWageAlerts(data.minimumWage);
    for (const InsuranceRow& row : data.insuranceRows) {
        // The business name wins when present; otherwise the first and last name are joined with a
        // space.
        const QString name =
            row.businessName ? *row.businessName : row.firstName + QLatin1Char(' ') + row.lastName;
        alerts.append({Alert::Kind::Warning,
                       QStringLiteral("Insurance expiring: ") + name,
                       Alert::Icon::Warning,
                       kSubcontractorsIndex,
                       {}});
    }
    // The date is shown as day/month without padding. For example, a birth on the 7th of March
    // shows "(7/3)".
    for (const BirthdayRow& row : data.birthdayRows) {
        // Joined rather than formatted with arg(): a name holding "%1" must stay as typed.
        const QString text = QStringLiteral("🎂 Birthday this month: ") + row.firstName + QLatin1Char(' ') +
                             row.lastName + QStringLiteral(" (") + QString::number(row.dateOfBirth.day()) +
                             QLatin1Char('/') + QString::number(row.dateOfBirth.month()) + QLatin1Char(')');
        alerts.append({Alert::Kind::Info, text, Alert::Icon::Cake, kEmployeesIndex, {}});
    }
    // Only when no chip of any kind was added, minimum wage alerts included.
    if (alerts.isEmpty())
        alerts.append(
            {Alert::Kind::Success, QStringLiteral("No alerts at this time"), Alert::Icon::Check, {}, {}});
    return alerts;
}

} // namespace vexlow::dashboard_alerts
