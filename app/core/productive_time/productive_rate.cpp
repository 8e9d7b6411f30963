/*
 * Spreads an annual cost over paid and productive hours and marks it up into a charge-out rate.
 * Cost per paid hour is filled before the hours are checked, so it survives a refusal, and the
 * terms are checked last.
 */
#include "core/productive_time/productive_rate.h"

namespace vexlow {

QString chargeOutTermsProblem(const ChargeOutTerms& terms) {
    if (terms.targetMarginPct >= 100)
        return QStringLiteral("A target margin of 100% or more cannot be earned by any price.");
    return {};
}

std::optional<double> chargeOutRate(double costPerHour, const ChargeOutTerms& terms) {
    if (!chargeOutTermsProblem(terms).isEmpty())
        return std::nullopt;
    // Overhead is added to the cost before the margin is taken from the price: 30 an hour, 10 %
    // overhead and a 20 % margin give 30 x 1.1 / 0.8 = 41.25.
    return costPerHour * (1 + terms.overheadRecoveryPct / 100) / (1 - terms.targetMarginPct / 100);
}

ProductiveRate productiveRate(double annualCost, const ProductiveHours& hours, const ChargeOutTerms& terms) {
    ProductiveRate rate;
    rate.hours = hours;
    rate.annualCost = annualCost;
    if (hours.paidHours > 0)
        rate.costPerPaidHour = annualCost / hours.paidHours;
    rate.refusal = hours.problem();
    if (!rate.refusal.isEmpty())
        return rate;
    rate.costPerProductiveHour = annualCost / hours.productiveHours;
    rate.chargeOutRate = chargeOutRate(*rate.costPerProductiveHour, terms);
    // The hours passed their check to get here, so the refusal becomes the terms' problem, or
    // empty when the terms can give a price.
    rate.refusal = chargeOutTermsProblem(terms);
    return rate;
}

} // namespace vexlow
