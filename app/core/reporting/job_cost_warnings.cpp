/*
 * Turns a subcontractor's insurance dates and an employee's minimum-wage check into warning lines
 * for one candidate, judged against the end of the work. Insurance gives one line per policy that
 * has lapsed or will lapse, while the minimum wage gives at most one line, with a shortfall today
 * taking precedence over one at a coming change.
 */
#include "core/reporting/job_cost_warnings.h"

#include "core/minimum_wage/minimum_wage_texts.h"

#include "core/utils/date_time.h"

namespace vexlow::job_cost_warnings {

QStringList insurance(const Subcontractor& subcontractor, const QDate& today, const QDate& workEnd) {
    const std::pair<QString, std::optional<QDateTime>> policies[] = {
        {QStringLiteral("Public liability insurance"), subcontractor.publicLiabilityExpiry},
        {QStringLiteral("Professional indemnity insurance"), subcontractor.professionalIndemnityExpiry},
        {QStringLiteral("Other insurance"), subcontractor.otherInsuranceExpiry},
    };
    QStringList warnings;
    bool anyDated = false;
    // Policies without an expiry date are skipped. A policy that lapsed before today counts as
    // expired; one that lapses after today but before the last day of the work counts as expiring.
    // A policy ending on that last day gives no line.
    for (const auto& [policy, expiry] : policies) {
        if (!expiry)
            continue;
        anyDated = true;
        const QDate date = expiry->date();
        if (date < today)
            warnings.append(policy + QStringLiteral(" expired ") + formatDisplayDate(date));
        else if (date < workEnd)
            warnings.append(policy + QStringLiteral(" expires ") + formatDisplayDate(date) +
                            QStringLiteral(", before the work ends"));
    }
    // Raised only when no policy has a date at all, even if every dated policy is in force.
    if (!anyDated)
        warnings.append(QStringLiteral("No insurance recorded"));
    return warnings;
}

QStringList minimumWage(const EmployeeMinimumWageCheck& check, const QDate& workEnd, const QString& who) {
    const QString below = QStringLiteral("paid below the minimum wage: ");
    // A shortfall today returns at once, so a further shortfall at the next change is not also
    // reported.
    if (check.today.isBelow())
        return {who + QStringLiteral("Paid below the minimum wage: ") +
                minimum_wage_texts::sentence(check.today, check.notCheckableReason)};
    // Needs a valid change date on or before the work's end; the lower-case "paid" follows the
    // change text that opens the line.
    if (check.atNextChange.isBelow() && check.nextChange.date.isValid() && check.nextChange.date <= workEnd)
        return {who + minimum_wage_texts::nextChange(check) + QLatin1Char(' ') + below +
                minimum_wage_texts::sentence(check.atNextChange, check.notCheckableReason)};
    return {};
}

} // namespace vexlow::job_cost_warnings
