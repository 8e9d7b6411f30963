// The pure SSP rules of SicknessService: qualifying days, weekly rates and estimates.
#include "core/sickness/sickness_service.h"

#include "core/errors.h"

#include <QDate>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace vexlow {
namespace {

// Rates apply on days from `from` up to but not including `until`.
struct RatePeriod {
    QDate from;
    QDate until; // exclusive
    double weekly;
};

// Where the earnings cap begins and the minimum-earnings check ends; it also joins the two rate
// periods.
const QDate& ruleChangeDate() {
    static const QDate date(2026, 4, 6);
    return date;
}

// The periods are contiguous, so each day from 6 April 2025 to 5 April 2027 falls in exactly one.
const std::array<RatePeriod, 2>& ratePeriods() {
    static const std::array<RatePeriod, 2> periods{{
        {QDate(2025, 4, 6), ruleChangeDate(), 118.75},
        {ruleChangeDate(), QDate(2027, 4, 6), 123.25},
    }};
    return periods;
}

// Bounds the day loop of qualifyingDates; longer ranges are refused.
constexpr int kLongestSpanDays = 3660;
// Multiplied by the weekday count to cap the selected days, e.g. 5 working days allow 140.
constexpr int kEntitlementWeeks = 28;
constexpr double kEarningsFraction = 0.8;
constexpr double kMinimumEarningsBeforeChange = 125.0;
// 80 % of this equals the 2026/27 weekly rate.
constexpr double kEarningsMatchingRate = 154.0625;
// Keeps exact pennies from being pushed up by floating-point error.
constexpr double kRoundingSlackPence = 1e-8;

QDateTime utcMidnight(const QDate& day) {
    return QDateTime(day, QTime(0, 0), QTimeZone::utc());
}

// Checks only the first and last elements, which for an ordered set bounds every weekday to Qt's 1
// (Monday) to 7 (Sunday); an empty set is refused.
bool isValidWeekdaySet(const Weekdays& weekdays) {
    return !weekdays.empty() && *weekdays.begin() >= 1 && *weekdays.rbegin() <= 7;
}

bool isValidRange(const QDate& first, const QDate& last) {
    return first.isValid() && last.isValid() && first <= last && first.daysTo(last) <= kLongestSpanDays;
}

// True only when given earnings sit below the matching rate and the absence has days on both sides
// of the rule change.
bool crossesRuleChangeOnLowEarnings(const QDateTime& start, const QDateTime& end,
                                    const std::optional<double>& earnings) {
    return earnings && *earnings < kEarningsMatchingRate && start.date() < ruleChangeDate() &&
           end.date() >= ruleChangeDate();
}

double dailyPence(const QDate& day, const std::optional<double>& earnings, std::size_t weekdayCount) {
    // A day without an automatic rate is refused for that before its earnings are judged.
    const double rate = SicknessService::cappedWeeklyRate(utcMidnight(day), earnings);
    if (day < ruleChangeDate() && earnings && *earnings < kMinimumEarningsBeforeChange)
        throw InvalidArgumentError(
            QString::fromUtf8("Before 6 April 2026, check the £125 minimum average earnings requirement."));
    // Example: 118.75 a week over 5 qualifying weekdays gives 2375 pence a day.
    return rate * 100.0 / static_cast<double>(weekdayCount);
}

// Weeks run Sunday to Saturday and are known by their Sunday.
QDate weekOf(const QDate& day) {
    // Sunday's dayOfWeek 7 becomes 0, so Sunday maps to itself and e.g. a Wednesday (3) goes back
    // three days.
    return day.addDays(-(day.dayOfWeek() % 7));
}

} // namespace

// Keeps the calendar date of the value's own zone and re-anchors it at UTC midnight, so values
// from different zones compare as dates.
QDateTime SicknessService::dateOnly(const QDateTime& value) {
    return utcMidnight(value.date());
}

QList<QDateTime> SicknessService::qualifyingDates(const QDateTime& start, const QDateTime& end,
                                                  const Weekdays& weekdays) {
    const QDate first = start.date();
    const QDate last = end.date();
    if (!isValidRange(first, last) || !isValidWeekdaySet(weekdays))
        throw InvalidArgumentError(QStringLiteral("Enter a valid date range and working days."));
    QList<QDateTime> dates;
    // The list may be empty when no day of the range has a listed weekday.
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        if (weekdays.contains(day.dayOfWeek()))
            dates.append(utcMidnight(day));
    }
    return dates;
}

double SicknessService::weeklyRate(const QDateTime& date) {
    const QDate day = date.date();
    for (const RatePeriod& period : ratePeriods()) {
        if (day >= period.from && day < period.until)
            return period.weekly;
    }
    throw InvalidArgumentError(QString::fromUtf8(
        "Automatic rates cover 6 April 2025–5 April 2027. Use a payroll-confirmed amount for other dates."));
}

double SicknessService::cappedWeeklyRate(const QDateTime& date,
                                         const std::optional<double>& averageWeeklyEarnings) {
    const double rate = weeklyRate(date);
    // Without earnings, or before the rule change, the rate is uncapped; after it, earnings of 100
    // cap 123.25 at 80.
    if (!averageWeeklyEarnings || date.date() < ruleChangeDate())
        return rate;
    return std::min(rate, kEarningsFraction * *averageWeeklyEarnings);
}

double SicknessService::estimateSelected(const QDateTime& start, const QDateTime& end,
                                         const Weekdays& weekdays, const QList<QDateTime>& sspDates,
                                         std::optional<double> averageWeeklyEarnings) {
    // Checks run in order: the selection (whose qualifyingDates call also validates range and
    // weekdays), the 28-week limit, earnings, then the rule-change crossing, before any amount.
    if (!isDistinctSelection(sspDates, qualifyingDates(start, end, weekdays)))
        throw InvalidArgumentError(QStringLiteral("Select only qualifying dates within this absence."));
    if (static_cast<std::size_t>(sspDates.size()) > kEntitlementWeeks * weekdays.size())
        throw InvalidArgumentError(
            QStringLiteral("Selected days exceed 28 weeks. Check remaining entitlement."));
    requireValidEarnings(averageWeeklyEarnings);
    if (crossesRuleChangeOnLowEarnings(start, end, averageWeeklyEarnings))
        throw InvalidArgumentError(
            QStringLiteral("This crosses the April 2026 rule change. Use a payroll-confirmed "
                           "amount after checking transitional protection."));
    // Day pence are grouped by Sunday-started week and each week is rounded up once, e.g. three
    // days at 2375 give 7125 pence, 71.25 pounds; no dates give 0.
    std::map<QDate, double> pencePerWeek;
    for (const QDateTime& date : sspDates) {
        const QDate day = date.date();
        pencePerWeek[weekOf(day)] += dailyPence(day, averageWeeklyEarnings, weekdays.size());
    }
    double pence = 0;
    for (const auto& [week, weekPence] : pencePerWeek)
        pence += std::ceil(weekPence - kRoundingSlackPence);
    return pence / 100.0;
}

bool SicknessService::isDistinctSelection(const QList<QDateTime>& sspDates,
                                          const QList<QDateTime>& qualifying) {
    std::set<QDate> allowed;
    for (const QDateTime& date : qualifying)
        allowed.insert(date.date());
    std::set<QDate> seen;
    for (const QDateTime& date : sspDates) {
        // Compares each date by date() in its own zone; a repeated or non-qualifying date makes
        // the selection fail.
        if (!allowed.contains(date.date()) || !seen.insert(date.date()).second)
            return false;
    }
    return true;
}

void SicknessService::requireValidEarnings(const std::optional<double>& averageWeeklyEarnings) {
    // No earnings pass and zero passes, while negative, infinite and NaN values throw.
    if (averageWeeklyEarnings && !(std::isfinite(*averageWeeklyEarnings) && *averageWeeklyEarnings >= 0))
        throw InvalidArgumentError(QStringLiteral("Enter valid average weekly earnings."));
}

} // namespace vexlow
