/*
 * Builds the sentences and labels the job comparison shows around its table, from the work, the
 * candidates and the productive-time basis it was costed under. Each function formats one value
 * and keeps no state, so the functions can be called in any order. Hours and days are trimmed of
 * needless decimals, and costs fall back to a dash when missing.
 */
#include "core/reporting/job_cost_texts.h"

#include "core/utils/date_time.h"
#include "core/utils/number_format.h"

#include <cmath>

namespace vexlow::job_cost_texts {
namespace {

// Two decimals, dropped when both are zero: 8 gives "8", 7.5 gives "7.50".
QString number(double value) {
    QString text = groupedNumber(value, 2);
    if (text.endsWith(QLatin1String(".00")))
        text.chop(3);
    return text;
}

// Days to one decimal place at most: an average over the staff may run on.
QString days(double value) {
    // Rounds to the nearest tenth before formatting, so an average of 2.46 days becomes 2.5.
    return shortestDecimal(std::round(value * 10) / 10);
}

} // namespace

QString work(const JobWork& work) {
    return QStringLiteral("%1 hours (%2 days of %3 hours), %4 to %5")
        .arg(number(work.hours), number(work.days()), number(work.hoursPerDay), formatDisplayDate(work.start),
             formatDisplayDate(work.end()));
}

QString candidate(const JobCandidate& candidate) {
    switch (candidate.kind) {
    case JobCandidate::Kind::Employee:
        return candidate.name + QStringLiteral(" (employee)");
    case JobCandidate::Kind::JobTitle:
        return candidate.name;
    case JobCandidate::Kind::Subcontractor:
        return candidate.name + QStringLiteral(" (subcontractor)");
    }
    // Reached only if the kind holds a value outside the enum.
    return candidate.name;
}

QString cost(const std::optional<double>& amount) {
    return amount ? formatMoney(*amount) : QStringLiteral("—");
}

QString vat(bool reclaimed) {
    return reclaimed
               ? QStringLiteral("The company reclaims VAT: subcontractors' VAT is not added.")
               : QStringLiteral("The company does not reclaim VAT: each subcontractor's VAT is added at "
                                "the rate of its terms.");
}

// The sick-day suffix appears only when settings.expectedSickDays tests false, which marks the
// figure as the company's average.
QString employeesCosted(const CompanyProductiveTime& basis) {
    const TimeAllowances allowances = basis.allowances();
    return QStringLiteral("Employees are costed per productive hour: their annual true cost over the hours "
                          "left after holiday, %1 bank holidays on top, %2 sick days%3, %4 training days and "
                          "%5% non-productive time.")
        .arg(days(allowances.bankHolidayDays), days(allowances.sickDays),
             basis.settings.expectedSickDays ? QString() : QStringLiteral(" (the company's average)"),
             days(allowances.trainingDays), shortestDecimal(allowances.nonProductivePct));
}

} // namespace vexlow::job_cost_texts
