#pragma once

#include "core/productive_time/productive_hours.h"

#include <QString>
#include <optional>

namespace vexlow {

// What a charge-out rate must earn on top of the cost of an hour.
struct ChargeOutTerms {
    double targetMarginPct = 20;    // of the price; below 100
    double overheadRecoveryPct = 0; // added to the cost before the margin
};

// An employee's annual true cost spread over the hours of the year, and the rate to charge for an hour.
// A figure that cannot be had is none, and `refusal` says why.
struct ProductiveRate {
    ProductiveHours hours;
    double annualCost = 0;
    std::optional<double> costPerPaidHour;
    std::optional<double> costPerProductiveHour;
    std::optional<double> chargeOutRate;
    QString refusal;
};

// Cost per paid hour = annual cost / paid hours; cost per productive hour = annual cost / productive hours;
// charge-out rate = cost per productive hour x (1 + overhead recovery) / (1 - target margin). Productive
// hours of zero or less, and a margin of 100 % or more, give no figure and a refusal instead.
ProductiveRate productiveRate(double annualCost, const ProductiveHours& hours, const ChargeOutTerms& terms);

// The charge-out rate for a cost per hour; none for a margin of 100 % or more.
std::optional<double> chargeOutRate(double costPerHour, const ChargeOutTerms& terms);

// Why the terms cannot give a price; empty when they can.
QString chargeOutTermsProblem(const ChargeOutTerms& terms);

} // namespace vexlow
