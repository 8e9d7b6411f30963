/*
 * Turns a ProductiveRate and the basis it came from into labelled display lines, from paid hours
 * through each deduction to the charge-out rate. Labels carry the settings as typed, and values
 * carry the computed hours and money.
 */
#include "core/productive_time/productive_rate_lines.h"

#include "core/utils/number_format.h"

#include <cmath>

namespace vexlow {
namespace {

const QString kMissing = QStringLiteral("—");

QString deduction(double hours) {
    // A deduction shows with a leading minus. One of zero or less shows as plain zero hours, never
    // as a negated or positive figure.
    return hours > 0 ? QStringLiteral("-") + hoursText(hours) : hoursText(0);
}

QString money(const std::optional<double>& amount) {
    // A figure the rate could not produce shows as a dash, not as a zero amount.
    return amount ? formatMoney(*amount) : kMissing;
}

// "20", "12.5": a setting as it was typed, to two decimals at most.
QString plain(double value) {
    // Rounds to hundredths and prints with up to twelve significant digits, which drops trailing
    // zeros: 12.345 gives 12.35, and 20.0 gives 20.
    return QString::number(std::round(value * 100) / 100, 'g', 12);
}

QString days(double value) {
    // Only a value of exactly 1 takes the singular.
    return plain(value) + (value == 1 ? QStringLiteral(" day") : QStringLiteral(" days"));
}

} // namespace

QString hoursText(double hours) {
    return groupedNumber(hours, 1) + QStringLiteral(" hours");
}

QList<ProductiveRateLine> productiveRateLines(const ProductiveRate& rate, const ProductiveRateBasis& basis) {
    const ProductiveHours& hours = rate.hours;
    const TimeAllowances& allowances = basis.allowances;
    // The sickness label notes when the day count is the company average and not a set figure.
    const QString sickness =
        days(allowances.sickDays) +
        (basis.sickDaysAreCompanyAverage ? QStringLiteral(", company average") : QString());
    // The lines are shown in the order they appear here. The keys identify each line apart from
    // its label.
    return {
        {QStringLiteral("paid-hours"), QStringLiteral("Paid hours a year"), hoursText(hours.paidHours)},
        {QStringLiteral("holiday"), QStringLiteral("Holiday"), deduction(hours.holidayHours)},
        {QStringLiteral("bank-holidays"),
         QStringLiteral("Bank holidays on top (%1)").arg(days(allowances.bankHolidayDays)),
         deduction(hours.bankHolidayHours)},
        {QStringLiteral("sickness"), QStringLiteral("Expected sickness (%1)").arg(sickness),
         deduction(hours.sickHours)},
        {QStringLiteral("training"), QStringLiteral("Training (%1)").arg(days(allowances.trainingDays)),
         deduction(hours.trainingHours)},
        {QStringLiteral("non-productive"),
         QStringLiteral("Non-productive time (%1%)").arg(plain(allowances.nonProductivePct)),
         deduction(hours.nonProductiveHours)},
        {QStringLiteral("productive-hours"), QStringLiteral("Productive hours a year"),
         hoursText(hours.productiveHours)},
        {QStringLiteral("cost-per-paid-hour"), QStringLiteral("Cost per paid hour"),
         money(rate.costPerPaidHour)},
        {QStringLiteral("cost-per-productive-hour"), QStringLiteral("Cost per productive hour"),
         money(rate.costPerProductiveHour)},
        {QStringLiteral("charge-out"),
         QStringLiteral("Charge-out rate (%1% margin, %2% overhead)")
             .arg(plain(basis.terms.targetMarginPct), plain(basis.terms.overheadRecoveryPct)),
         money(rate.chargeOutRate)},
    };
}

} // namespace vexlow
