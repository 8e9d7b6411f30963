#include "core/reporting/job_cost_warnings.h"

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
    if (!anyDated)
        warnings.append(QStringLiteral("No insurance recorded"));
    return warnings;
}

} // namespace vexlow::job_cost_warnings
