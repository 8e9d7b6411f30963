/*
 * Table-driven tests pin the statutory sick pay rules in SicknessService: reducing a timestamp to
 * its calendar date, listing the qualifying dates of a span on chosen weekdays, choosing the
 * weekly rate by tax year, and pricing a selection of days with estimateSelected. Dates are
 * compared by the calendar date each value shows in its own zone, not by its UTC instant. Refusals
 * are read through messageOf, so every case names the exact text the user would see rather than
 * only the error type.
 */
#include "core/errors.h"
#include "core/sickness/sickness_service.h"
#include "sickness_fixture.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <limits>

namespace vexlow {
namespace {

using test::datesBetween;
using test::day;
using test::messageOf;

// Weekdays hold day numbers from Monday 1 to Sunday 7; {6, 7} picks Saturday 11 and Sunday 12
// April 2026, and the refusal cases show that 0 and 8 are rejected.
const Weekdays kMondayToFriday{1, 2, 3, 4, 5};
const Weekdays kEveryDay{1, 2, 3, 4, 5, 6, 7};
// Expected text when the call raises no InvalidArgumentError; the cases compare it with what
// messageOf returns.
const char* const kNoError = "(no error)";
const char* const kRangeMessage = "Enter a valid date range and working days.";
// Dates outside the two tax years from 6 April 2025 to 5 April 2027 get this message from both
// weeklyRate and estimateSelected.
const char* const kRateMessage =
    "Automatic rates cover 6 April 2025–5 April 2027. Use a payroll-confirmed amount for other dates.";

// Decodes the expected message as UTF-8, so the pound sign and dash compare equal with the QString
// the error carries.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// In their own zones, all four values show 6 April, yet their UTC dates fall on 5, 6 or 7 April.
// Each must reduce to 6 April at offset zero. New York is made the local zone so that the local
// case differs from UTC.
TEST(SspRulesTest, DateOnlyKeepsTheCalendarDateOfTheValuesOwnZone) {
    const test::LocalZoneScope newYork("America/New_York");
    const QDateTime cases[] = {
        QDateTime(QDate(2026, 4, 6), QTime(23, 59), QTimeZone::utc()),
        QDateTime(QDate(2026, 4, 6), QTime(1, 0), QTimeZone(5 * 3600)),   // 5 April in UTC
        QDateTime(QDate(2026, 4, 6), QTime(22, 0), QTimeZone(-5 * 3600)), // 7 April in UTC
        QDateTime(QDate(2026, 4, 6), QTime(21, 30)),                      // local: 7 April in UTC
    };
    for (const QDateTime& value : cases) {
        const QDateTime reduced = SicknessService::dateOnly(value);
        EXPECT_EQ(reduced, day(2026, 4, 6)) << value.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(reduced.offsetFromUtc(), 0);
    }
}

// Only the chosen weekdays inside the span survive. For example, {1} over 6–19 April keeps the two
// Mondays, 6 and 13. A weekend span on Monday to Friday gives an empty list, not an error.
TEST(SspRulesTest, QualifyingDatesKeepTheChosenWeekdaysOfTheSpan) {
    struct Case {
        QDateTime start, end;
        Weekdays weekdays;
        QList<QDateTime> expected;
    };
    const Case cases[] = {
        {day(2026, 4, 6),
         day(2026, 4, 10),
         kMondayToFriday,
         {day(2026, 4, 6), day(2026, 4, 7), day(2026, 4, 8), day(2026, 4, 9), day(2026, 4, 10)}},
        {day(2026, 4, 11), day(2026, 4, 12), kMondayToFriday, {}},
        {day(2026, 4, 10), day(2026, 4, 13), {6, 7}, {day(2026, 4, 11), day(2026, 4, 12)}},
        {day(2026, 4, 6), day(2026, 4, 19), {1}, {day(2026, 4, 6), day(2026, 4, 13)}},
        {day(2026, 4, 8), day(2026, 4, 8), {3}, {day(2026, 4, 8)}},
        // A time of day is dropped: the end still counts in full.
        {QDateTime(QDate(2026, 4, 6), QTime(18, 0)),
         QDateTime(QDate(2026, 4, 7), QTime(9, 0)),
         kMondayToFriday,
         {day(2026, 4, 6), day(2026, 4, 7)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SicknessService::qualifyingDates(c.start, c.end, c.weekdays), c.expected)
            << c.start.toString(Qt::ISODate).toStdString();
}

// Spans are capped: start plus 3660 days passes and gives 3661 dates when every weekday is chosen,
// while one more day is refused. A reversed range, an invalid end, weekday numbers outside 1–7 or
// no weekdays at all give the same range message.
TEST(SspRulesTest, QualifyingDatesRefuseBrokenRangesAndWeekdays) {
    struct Case {
        QDateTime start, end;
        Weekdays weekdays;
        const char* message;
    };
    const QDateTime start = day(2026, 4, 6);
    const Case cases[] = {
        {start, start.addDays(-1), kMondayToFriday, kRangeMessage},
        {start, start, {0, 1}, kRangeMessage},
        {start, start, {1, 8}, kRangeMessage},
        {start, start, {}, kRangeMessage},
        {start, start.addDays(3661), kMondayToFriday, kRangeMessage},
        {start, QDateTime(), kMondayToFriday, kRangeMessage},
        {start, start.addDays(3660), kMondayToFriday, kNoError},
    };
    for (const Case& c : cases)
        EXPECT_EQ(messageOf<InvalidArgumentError>(
                      [&] { SicknessService::qualifyingDates(c.start, c.end, c.weekdays); }),
                  text(c.message))
            << c.end.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(SicknessService::qualifyingDates(start, start.addDays(3660), kEveryDay).size(), 3661);
}

// The rate changes on 6 April: 118.75 covers the 2025 tax year and 123.25 the 2026 one, while 5
// April 2025 and 6 April 2027 are refused. The +01:00 case is 5 April in UTC but 6 April on its
// own calendar, and it gets the later rate.
TEST(SspRulesTest, WeeklyRateFollowsTheTaxYearOfTheCalendarDate) {
    struct Case {
        QDateTime date;
        double rate; // 0: refused
    };
    const Case cases[] = {
        {day(2025, 4, 5), 0},
        {day(2025, 4, 6), 118.75},
        {day(2026, 4, 5), 118.75},
        {day(2026, 4, 6), 123.25},
        {QDateTime(QDate(2026, 4, 6), QTime(0, 30), QTimeZone(3600)), 123.25}, // 5 April in UTC
        {day(2027, 4, 5), 123.25},
        {day(2027, 4, 6), 0},
    };
    for (const Case& c : cases) {
        const std::string label = c.date.toString(Qt::ISODate).toStdString();
        if (c.rate == 0)
            EXPECT_EQ(messageOf<InvalidArgumentError>([&] { SicknessService::weeklyRate(c.date); }),
                      text(kRateMessage))
                << label;
        else
            EXPECT_EQ(SicknessService::weeklyRate(c.date), c.rate) << label;
    }
}

// Inputs to estimateSelected. The span and weekdays define the qualifying days, chosen lists the
// days to price, and earnings, when set, are average weekly earnings whose 80% can replace a
// higher rate.
struct EstimateCase {
    const char* name;
    QDateTime start, end;
    Weekdays weekdays;
    QList<QDateTime> chosen;
    std::optional<double> earnings;
};

double estimate(const EstimateCase& c) {
    return SicknessService::estimateSelected(c.start, c.end, c.weekdays, c.chosen, c.earnings);
}

// Each Sunday-to-Saturday week prices a chosen day as the weekly rate divided by that week's
// qualifying days, sums the week, then rounds up to a penny. One Monday of three qualifying days
// is 123.25 / 3 = 41.083, giving 41.09. Seven days of 17.607 sum to exactly 123.25 and are not
// pushed up. From 6 April 2026, earnings of 124.99 give 80% = 99.992, rounded up to 100.00.
TEST(SspRulesTest, EstimateRoundsEachSundayToSaturdayWeekUpToAPenny) {
    const QDateTime mon = day(2026, 4, 6);
    const QDateTime fri = day(2026, 4, 10);
    const QList<QDateTime> week = datesBetween(mon, fri, kMondayToFriday);
    // 6 April to 16 October 2026 is exactly 28 Monday-to-Friday weeks, the most a selection may
    // hold; the refusal test extends it to the next Monday.
    const QList<QDateTime> twentyEightWeeks = datesBetween(mon, day(2026, 10, 16), kMondayToFriday);
    // Saturday 11 and Sunday 12 April fall in different weeks, each with two qualifying days, so
    // each costs 61.625, rounded up to 61.63, for 123.26 in all. Sunday 5 and Monday 6 April share
    // a week but not a tax year: 118.75 / 2 + 123.25 / 2 = 121.00. With earnings of 154.07 the
    // week of 1 April keeps the old rate, 3 of 5 days of 118.75 = 71.25. The next week uses
    // 123.25, since 80% of 154.07 is 123.256.
    const struct {
        EstimateCase input;
        double pounds;
    } cases[] = {
        {{"whole week, standard", mon, fri, kMondayToFriday, week, std::nullopt}, 123.25},
        {{"80% of low earnings", mon, fri, kMondayToFriday, week, 100.0}, 80.00},
        {{"rate below 80% of earnings", mon, fri, kMondayToFriday, week, 200.0}, 123.25},
        {{"earnings of zero", mon, fri, kMondayToFriday, week, 0.0}, 0.00},
        {{"three days of five", mon, fri, kMondayToFriday, week.mid(2), std::nullopt}, 73.95},
        {{"one day of three rounds up", mon, fri, {1, 3, 5}, {mon}, std::nullopt}, 41.09},
        {{"exact week is not pushed up", day(2026, 4, 12), day(2026, 4, 18), kEveryDay,
          datesBetween(day(2026, 4, 12), day(2026, 4, 18), kEveryDay), std::nullopt},
         123.25},
        {{"Saturday and Sunday in two weeks",
          day(2026, 4, 11),
          day(2026, 4, 12),
          {6, 7},
          {day(2026, 4, 11), day(2026, 4, 12)},
          std::nullopt},
         123.26},
        {{"Sunday and Saturday in one week",
          day(2026, 4, 12),
          day(2026, 4, 18),
          {6, 7},
          {day(2026, 4, 12), day(2026, 4, 18)},
          std::nullopt},
         123.25},
        {{"both tax years in one week",
          day(2026, 4, 5),
          day(2026, 4, 6),
          {7, 1},
          {day(2026, 4, 5), day(2026, 4, 6)},
          std::nullopt},
         121.00},
        {{"earnings just above the change level", day(2026, 4, 1), fri, kMondayToFriday,
          datesBetween(day(2026, 4, 1), fri, kMondayToFriday), 154.07},
         71.25 + 123.25},
        {{"low earnings after the change", mon, fri, kMondayToFriday, week, 124.99}, 100.00},
        {{"last day of the rates",
          day(2027, 4, 5),
          day(2027, 4, 6),
          kMondayToFriday,
          {day(2027, 4, 5)},
          std::nullopt},
         24.65},
        {{"28 weeks", mon, day(2026, 10, 16), kMondayToFriday, twentyEightWeeks, std::nullopt}, 28 * 123.25},
        {{"no chosen days", mon, fri, kMondayToFriday, {}, std::nullopt}, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(estimate(c.input), c.pounds) << c.input.name;
}

// The case starting 1 April chooses only days from 6 April, yet it is refused because the absence
// itself spans the rule change and 80% of 154.06 (123.248) falls below 123.25. A date chosen twice
// is a duplicate even at another time of day. For 1 April 2025, the missing rate is reported ahead
// of the earnings minimum.
TEST(SspRulesTest, EstimateRefusesSelectionsAndEarningsItCannotPrice) {
    const QDateTime mon = day(2026, 4, 6);
    const QDateTime fri = day(2026, 4, 10);
    const QList<QDateTime> week = datesBetween(mon, fri, kMondayToFriday);
    const QDateTime nextMon = day(2026, 10, 19);
    const char* const selectOnly = "Select only qualifying dates within this absence.";
    const char* const invalidEarnings = "Enter valid average weekly earnings.";
    const struct {
        EstimateCase input;
        const char* message;
    } cases[] = {
        {{"end before start", fri, mon, kMondayToFriday, {}, std::nullopt}, kRangeMessage},
        {{"a date twice", mon, fri, kMondayToFriday, {mon, mon}, std::nullopt}, selectOnly},
        {{"same date at another time", mon, fri, kMondayToFriday, {mon, mon.addSecs(3600)}, std::nullopt},
         selectOnly},
        {{"not a working day", mon, day(2026, 4, 12), kMondayToFriday, {day(2026, 4, 11)}, std::nullopt},
         selectOnly},
        {{"outside the absence", mon, fri, kMondayToFriday, {day(2026, 4, 13)}, std::nullopt}, selectOnly},
        {{"29th week", mon, nextMon, kMondayToFriday, datesBetween(mon, nextMon, kMondayToFriday),
          std::nullopt},
         "Selected days exceed 28 weeks. Check remaining entitlement."},
        {{"earnings not a number", mon, fri, kMondayToFriday, week, std::numeric_limits<double>::quiet_NaN()},
         invalidEarnings},
        {{"infinite earnings", mon, fri, kMondayToFriday, week, std::numeric_limits<double>::infinity()},
         invalidEarnings},
        {{"negative earnings", mon, fri, kMondayToFriday, week, -0.01}, invalidEarnings},
        {{"low earnings across the change", day(2026, 4, 1), fri, kMondayToFriday, week, 154.06},
         "This crosses the April 2026 rule change. Use a payroll-confirmed amount after checking "
         "transitional "
         "protection."},
        {{"below the old minimum",
          day(2026, 3, 30),
          day(2026, 4, 3),
          kMondayToFriday,
          {day(2026, 4, 3)},
          124.99},
         "Before 6 April 2026, check the £125 minimum average earnings requirement."},
        {{"before the first rate, below the old minimum",
          day(2025, 3, 31),
          day(2025, 4, 4),
          kMondayToFriday,
          {day(2025, 4, 1)},
          100.0},
         kRateMessage},
        {{"after the last rate",
          day(2027, 4, 5),
          day(2027, 4, 6),
          kMondayToFriday,
          {day(2027, 4, 6)},
          std::nullopt},
         kRateMessage},
    };
    for (const auto& c : cases)
        EXPECT_EQ(messageOf<InvalidArgumentError>([&] { estimate(c.input); }), text(c.message))
            << c.input.name;
}

} // namespace
} // namespace vexlow
