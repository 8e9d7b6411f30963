/*
 * Prices a subcontractor's work on a job from its company link. Labour is priced by rate type, the
 * link's expenses are added once, and VAT is added when the company cannot reclaim it. The result
 * carries a readable note of how the labour was priced.
 */
#include "core/productive_time/subcontractor_job_cost.h"

#include "core/models/stored_codes.h"
#include "core/utils/number_format.h"

namespace vexlow {
namespace {

// "80 hours", "10.5 days", "1 day": at most two decimals, none that are zero.
QString quantity(double value, const char* unit) {
    // The number is fixed to two decimals, then trailing zeros and a bare point are stripped:
    // 10.50 becomes 10.5, and 80.00 becomes 80.
    QString number = QString::number(value, 'f', 2);
    while (number.endsWith(QLatin1Char('0')))
        number.chop(1);
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    // The unit is plural unless the trimmed number is exactly 1, so 0.5 reads "0.5 days".
    return number + QLatin1Char(' ') + QLatin1String(unit) +
           (number == QLatin1String("1") ? QString() : QStringLiteral("s"));
}

} // namespace

SubcontractorJobCost subcontractorJobCost(const SubcontractorCompanyLink& link, const JobWork& work,
                                          bool vatReclaimed) {
    SubcontractorJobCost cost;
    if (link.rateType == codes::kRateHourly) {
        cost.labour = link.rateAmount * work.hours;
        cost.basis =
            formatMoney(link.rateAmount) + QStringLiteral(" an hour × ") + quantity(work.hours, "hour");
    } else if (link.rateType == codes::kRateDayRate) {
        cost.labour = link.rateAmount * work.days();
        cost.basis =
            formatMoney(link.rateAmount) + QStringLiteral(" a day × ") + quantity(work.days(), "day");
    } else {
        cost.labour = link.rateAmount;
        cost.basis = QStringLiteral("Price as agreed ") + formatMoney(link.rateAmount);
    }
    cost.expenses = link.travelExpenses + link.materialExpenses + link.otherExpenses;
    if (!vatReclaimed)
        cost.vat = (cost.labour + cost.expenses) * link.vatRate / 100;
    return cost;
}

} // namespace vexlow
