/*
 * Table-driven tests for the minimum wage rules. They cover the band a subject falls in on a given
 * day, how each pay type becomes pay per hour, how pay is set against the band's rate, when the
 * second check falls, and how checks read as text. Subjects come from hourly() and rate tables
 * from published() or publishedWith2027(); each case calls a minimum_wage function and compares
 * its fields. Dates sit on both sides of each boundary: birthdays, 29 February, the end of an
 * apprenticeship's first year and the 1 April rate changes.
 */
#include "core/minimum_wage/minimum_wage_check.h"
#include "core/minimum_wage/minimum_wage_texts.h"

#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

using Band = MinimumWageBand;
using Outcome = MinimumWageAssessment::Outcome;

MinimumWageRates ratesFrom(const QDate& from, double adult, double youth, double under18, double apprentice,
                           qint64 id) {
    // The brace list follows the field order of MinimumWageRates. That order is id, start date,
    // then the 21 and over, 18 to 20, under 18 and apprentice rates, so this helper only moves the
    // id to the end of the arguments.
    return {id, from, adult, youth, under18, apprentice};
}

// The three published sets, as a new file holds them.
MinimumWageRateTable published() {
    return MinimumWageRateTable({ratesFrom(QDate(2024, 4, 1), 11.44, 8.60, 6.40, 6.40, 1),
                                 ratesFrom(QDate(2025, 4, 1), 12.21, 10.00, 7.55, 7.55, 2),
                                 ratesFrom(QDate(2026, 4, 1), 12.71, 10.85, 8.00, 8.00, 3)});
}

MinimumWageRateTable publishedWith2027() {
    // Copies the three published sets and adds a 2027 set with id 4. Tests can then compare a
    // table that covers the coming April with one that does not.
    QList<MinimumWageRates> sets = published().sets();
    sets.append(ratesFrom(QDate(2027, 4, 1), 13.20, 11.40, 8.50, 8.50, 4));
    return MinimumWageRateTable(sets);
}

MinimumWageSubject hourly(double rate, std::optional<QDate> born, bool apprentice = false,
                          const QDate& start = QDate(2020, 1, 6)) {
    MinimumWageSubject subject;
    subject.employeeId = 7;
    subject.firstName = QStringLiteral("Kieran");
    subject.lastName = QStringLiteral("Walsh");
    subject.dateOfBirth = born;
    subject.isApprentice = apprentice;
    subject.recordStart = start;
    subject.payType = QStringLiteral("hourly");
    subject.payRate = rate;
    subject.payPeriod = QStringLiteral("weekly");
    // 40 hours a week over 52 weeks gives the 2,080 hours a year behind the yearly shortfalls, for
    // example 1.85 × 52 × 40 = 3,848.00.
    subject.contractedHoursPerWeek = 40;
    subject.workingDaysPerWeek = 5;
    return subject;
}

TEST(MinimumWageBandTest, EachBoundaryFallsOnTheDayItIsReached) {
    struct Case {
        const char* name;
        std::optional<QDate> born;
        bool apprentice;
        QDate start;
        QDate on;
        Band band;
        std::optional<int> age;
    };
    // Non-apprentice cases use this early start so that no first-year rule can touch them.
    const QDate longAgo(2020, 1, 6);
    // Each birthday pair puts the day before in the lower band and the birthday itself in the
    // higher one. Apprentices stay in the Apprentice band while under 19 or in the first year, at
    // any age, even 25. The first year ends the day before the start's anniversary: a start of 5
    // January 2026 is still in it on 4 January 2027. A start on 29 February is still in it on 28
    // February.
    const Case cases[] = {
        {"day before the 18th birthday", QDate(2008, 6, 15), false, longAgo, QDate(2026, 6, 14),
         Band::Under18, 17},
        {"18th birthday", QDate(2008, 6, 15), false, longAgo, QDate(2026, 6, 15), Band::Age18To20, 18},
        {"day before the 21st birthday", QDate(2005, 6, 15), false, longAgo, QDate(2026, 6, 14),
         Band::Age18To20, 20},
        {"21st birthday", QDate(2005, 6, 15), false, longAgo, QDate(2026, 6, 15), Band::Age21AndOver, 21},
        // Born on 29 February: in a common year the birthday is 1 March.
        {"29 February, on 28 February before turning 18", QDate(2008, 2, 29), false, longAgo,
         QDate(2026, 2, 28), Band::Under18, 17},
        {"29 February, turning 18 on 1 March", QDate(2008, 2, 29), false, longAgo, QDate(2026, 3, 1),
         Band::Age18To20, 18},
        {"29 February, on 28 February before turning 21", QDate(2004, 2, 29), false, longAgo,
         QDate(2025, 2, 28), Band::Age18To20, 20},
        {"29 February, turning 21 on 1 March", QDate(2004, 2, 29), false, longAgo, QDate(2025, 3, 1),
         Band::Age21AndOver, 21},
        {"no date of birth counts as 21 and over", std::nullopt, false, longAgo, QDate(2026, 6, 1),
         Band::Age21AndOver, std::nullopt},
        {"apprentice under 19 long after starting", QDate(2008, 5, 1), true, QDate(2024, 9, 1),
         QDate(2026, 6, 1), Band::Apprentice, 18},
        {"apprentice of 19 in the first year", QDate(2007, 1, 10), true, QDate(2026, 1, 5), QDate(2026, 6, 1),
         Band::Apprentice, 19},
        {"apprentice of 19 on the last day of the first year", QDate(2007, 1, 10), true, QDate(2026, 1, 5),
         QDate(2027, 1, 4), Band::Apprentice, 19},
        {"apprentice of 19 once the first year is over", QDate(2007, 1, 10), true, QDate(2026, 1, 5),
         QDate(2027, 1, 5), Band::Age18To20, 19},
        {"apprentice turning 19 after the first year", QDate(2007, 8, 1), true, QDate(2024, 9, 1),
         QDate(2026, 8, 1), Band::Age18To20, 19},
        {"apprentice of 25 in the first year", QDate(2001, 3, 3), true, QDate(2026, 9, 1), QDate(2026, 12, 1),
         Band::Apprentice, 25},
        {"apprentice without a date of birth after the first year", std::nullopt, true, QDate(2024, 9, 1),
         QDate(2026, 6, 1), Band::Age21AndOver, std::nullopt},
        {"apprentice started on 29 February is still in the first year on 28 February", std::nullopt, true,
         QDate(2024, 2, 29), QDate(2025, 2, 28), Band::Apprentice, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MinimumWageBandOnDate band =
            minimum_wage::bandOn(hourly(10, c.born, c.apprentice, c.start), c.on);
        EXPECT_EQ(band.band, c.band);
        // age is empty just where there is no date of birth. Such a subject is put in 21 and over
        // unless it is an apprentice still in the first year.
        EXPECT_EQ(band.age, c.age);
    }
}

TEST(MinimumWageHourlyPayTest, EachPayTypeIsTurnedIntoPayPerHour) {
    struct Case {
        const char* name;
        const char* payType;
        const char* period;
        double rate;
        double hours;
        double days;
        std::optional<double> perHour;
    };
    // Worked figures: 26,436.80 / 2,080 = 12.71; 2,000 × 12 = 24,000 over 52 × 37.5 hours; 500 /
    // 40 and 1,000 / 80 both give 12.5. A day rate gives 100 × 5 / 40 = 12.5, or 100 × 4 / 36 =
    // 100 / 9. Hourly pay ignores its period. No figure comes from a lump sum, zero hours, zero
    // days or an unknown type.
    const Case cases[] = {
        {"hourly", "hourly", "monthly", 12.71, 40, 5, 12.71},
        {"annual salary", "salary", "annual", 26436.80, 40, 5, 12.71},
        {"monthly salary", "salary", "monthly", 2000, 37.5, 5, 24000 / (52 * 37.5)},
        {"weekly salary", "salary", "weekly", 500, 40, 5, 12.5},
        {"fortnightly salary", "salary", "fortnightly", 1000, 40, 5, 12.5},
        {"day rate over a five-day week", "day_rate", "weekly", 100, 40, 5, 12.5},
        {"day rate over four long days", "day_rate", "weekly", 100, 36, 4, 100.0 / 9},
        {"lump sum", "lump_sum", "annual", 5000, 40, 5, std::nullopt},
        {"salary without hours", "salary", "annual", 20000, 0, 5, std::nullopt},
        {"day rate without working days", "day_rate", "weekly", 100, 40, 0, std::nullopt},
        {"pay type outside the list", "piece_work", "weekly", 100, 40, 5, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every field that feeds the hourly figure is overwritten below, so each case stands on
        // its own.
        MinimumWageSubject subject = hourly(0, std::nullopt);
        subject.payType = QLatin1String(c.payType);
        subject.payPeriod = QLatin1String(c.period);
        subject.payRate = c.rate;
        subject.contractedHoursPerWeek = c.hours;
        subject.workingDaysPerWeek = c.days;
        const std::optional<double> perHour = minimum_wage::hourlyPay(subject);
        // Stops the case when presence differs, before value_or(0) would compare a filler zero
        // with a real figure.
        ASSERT_EQ(perHour.has_value(), c.perHour.has_value());
        EXPECT_NEAR(perHour.value_or(0), c.perHour.value_or(0), 1e-9);
        // The reason text is empty exactly when an hourly figure exists, tying it to the same
        // rule.
        EXPECT_EQ(minimum_wage::notCheckableReason(subject).isEmpty(), c.perHour.has_value());
    }
}

TEST(MinimumWageAssessTest, PayIsSetAgainstTheBandsRateOfTheDay) {
    struct Case {
        const char* name;
        MinimumWageSubject subject;
        QDate on;
        Outcome outcome;
        std::optional<double> rate;
        double shortPerHour;
        double shortPerYear;
    };
    // Born in 1990, this subject is in the adult band on every date used.
    MinimumWageSubject annualSalary = hourly(0, QDate(1990, 1, 1));
    annualSalary.payType = QStringLiteral("salary");
    annualSalary.payPeriod = QStringLiteral("annual");
    annualSalary.payRate = 26436.80; // exactly 12.71 an hour, whatever the rounding of the division
    // The same person and amount with only the pay type changed, so NotCheckable comes from the
    // type alone; the rate of the day is still reported.
    MinimumWageSubject lumpSum = annualSalary;
    lumpSum.payType = QStringLiteral("lump_sum");
    // Born 8 June 2006, the apprentice is 20 on 15 December 2026. Started September 2024, he is
    // past the first year, so the rate is 10.85. 10.85 − 9.00 = 1.85 an hour, or 3,848 a year.
    // Started September 2026, he is in the first year and 9.00 meets the 8.00 apprentice rate.
    // 12.50 meets 12.21 on 31 March but is 0.21 short of 12.71 on 1 April.
    const Case cases[] = {
        {"apprentice of 20 past the first year at 9.00",
         hourly(9.00, QDate(2006, 6, 8), true, QDate(2024, 9, 1)), QDate(2026, 12, 15), Outcome::Below, 10.85,
         1.85, 1.85 * 52 * 40},
        {"the same apprentice in the first year", hourly(9.00, QDate(2006, 6, 8), true, QDate(2026, 9, 1)),
         QDate(2026, 12, 15), Outcome::Meets, 8.00, 0, 0},
        {"adult at 12.50 on 31 March", hourly(12.50, QDate(1990, 1, 1)), QDate(2026, 3, 31), Outcome::Meets,
         12.21, 0, 0},
        {"adult at 12.50 on 1 April", hourly(12.50, QDate(1990, 1, 1)), QDate(2026, 4, 1), Outcome::Below,
         12.71, 0.21, 0.21 * 52 * 40},
        {"salary of exactly the rate", annualSalary, QDate(2026, 6, 1), Outcome::Meets, 12.71, 0, 0},
        {"lump sum", lumpSum, QDate(2026, 6, 1), Outcome::NotCheckable, 12.71, 0, 0},
        {"before the first rates", hourly(5, QDate(1990, 1, 1)), QDate(2024, 3, 31), Outcome::NoRates,
         std::nullopt, 0, 0},
        // Once 1 April 2027 has come the 2026 rates are not taken as still in force.
        {"after an April whose rates are not entered", hourly(5, QDate(1990, 1, 1)), QDate(2027, 4, 1),
         Outcome::NoRates, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses published(), so 1 April 2027 finds no 2027 set and is NoRates rather
        // than falling back to 2026.
        const MinimumWageAssessment assessment = minimum_wage::assess(c.subject, published(), c.on);
        EXPECT_EQ(assessment.outcome, c.outcome);
        ASSERT_EQ(assessment.rate.has_value(), c.rate.has_value());
        EXPECT_DOUBLE_EQ(assessment.rate.value_or(0), c.rate.value_or(0));
        EXPECT_NEAR(assessment.shortPerHour, c.shortPerHour, 1e-9);
        // The yearly figure is 2,080 times the hourly one, so it gets a looser tolerance.
        EXPECT_NEAR(assessment.shortPerYear, c.shortPerYear, 1e-6);
    }
}

TEST(MinimumWageNextChangeTest, TheSecondCheckIsOnTheFirstDayThatRaisesTheRate) {
    // Fixing today at 15 December 2026 makes the coming April 1 April 2027.
    const QDate today(2026, 12, 15);
    // Born 8 June 2006 and started 1 February 2026, this apprentice is 20 and in the first year
    // today. The year ends on 1 February 2027, before April, and 9.00 is then below the 10.85 rate
    // for 18 to 20.
    MinimumWageSubject lateStarter = hourly(9.00, QDate(2006, 6, 8), true, QDate(2026, 2, 1));
    struct Case {
        const char* name;
        MinimumWageSubject subject;
        MinimumWageRateTable rates;
        QString label;
        Outcome outcome;
    };
    QList<MinimumWageRates> midYear = publishedWith2027().sets();
    // A 1 January 2027 set (id 5) sits before the April one, so the earlier day becomes the second
    // check: 12.80 is below its 12.90.
    midYear.append(ratesFrom(QDate(2027, 1, 1), 12.90, 11.00, 8.20, 8.20, 5));
    // Turning 21 on 14 March 2027 comes before April, and 11.00 is below 12.71 on that day. An
    // 18th birthday on 1 June 2027 falls after April, so April comes first: 9.00 meets the 8.50
    // under-18 rate. A 19th birthday on 1 February 2027 keeps the 18 to 20 band, so it is skipped
    // and April's 11.40 decides.
    const Case cases[] = {
        {"21st birthday before April", hourly(11.00, QDate(2006, 3, 14)), published(),
         QStringLiteral("from 14 March 2027 when Kieran turns 21"), Outcome::Below},
        {"end of the first apprenticeship year", lateStarter, published(),
         QStringLiteral("from 1 February 2027 when Kieran's first apprenticeship year ends"), Outcome::Below},
        {"an 18th birthday after April leaves the April change first", hourly(9.00, QDate(2009, 6, 1)),
         publishedWith2027(), QStringLiteral("from 1 April 2027"), Outcome::Meets},
        {"April without its rates", hourly(13.00, QDate(1980, 1, 1)), published(),
         QStringLiteral("from 1 April 2027"), Outcome::NoRates},
        {"April with its rates", hourly(13.00, QDate(1980, 1, 1)), publishedWith2027(),
         QStringLiteral("from 1 April 2027"), Outcome::Below},
        {"rates entered from an earlier day", hourly(12.80, QDate(1980, 1, 1)), MinimumWageRateTable(midYear),
         QStringLiteral("from 1 January 2027"), Outcome::Below},
        {"a 19th birthday that keeps the band", hourly(11.00, QDate(2008, 2, 1)), publishedWith2027(),
         QStringLiteral("from 1 April 2027"), Outcome::Below},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EmployeeMinimumWageCheck check = minimum_wage::check(c.subject, c.rates, today);
        EXPECT_EQ(check.nextChangeLabel, c.label);
        EXPECT_EQ(check.atNextChange.outcome, c.outcome);
        // The second assessment is made on the very day nextChange names, and the first on the day
        // passed in.
        EXPECT_EQ(check.atNextChange.date, check.nextChange.date);
        EXPECT_EQ(check.today.date, today);
    }
}

TEST(MinimumWageNextChangeTest, AnAprilWithoutRatesIsNamedOnceItIsDue) {
    // Nothing is named before 1 April 2027 arrives. From that day 2027 is named, and on 1 April
    // 2028 it is still 2027 rather than 2028.
    EXPECT_EQ(minimum_wage::unenteredApril(published(), QDate(2027, 3, 31)), std::nullopt);
    EXPECT_EQ(minimum_wage::unenteredApril(published(), QDate(2027, 4, 1)), QDate(2027, 4, 1));
    EXPECT_EQ(minimum_wage::unenteredApril(published(), QDate(2028, 4, 1)), QDate(2027, 4, 1));
    EXPECT_EQ(minimum_wage::unenteredApril(publishedWith2027(), QDate(2027, 4, 1)), std::nullopt);
    // The coming April is always after the day: on 1 April it is next year's, and on 31 March it
    // is the next day.
    EXPECT_EQ(minimum_wage::comingApril(QDate(2026, 4, 1)), QDate(2027, 4, 1));
    EXPECT_EQ(minimum_wage::comingApril(QDate(2026, 3, 31)), QDate(2026, 4, 1));
}

TEST(MinimumWageTextsTest, EachCheckReadsAsSentencesAndAsTableCells) {
    const QDate today(2026, 12, 15);
    // Past the first year, 9.00 is 1.85 below 10.85 today. From April it is 2.40 below the 2027
    // rate of 11.40, which is 2.40 × 2,080 = 4,992.00 a year.
    const EmployeeMinimumWageCheck underpaid = minimum_wage::check(
        hourly(9.00, QDate(2006, 6, 8), true, QDate(2024, 9, 1)), publishedWith2027(), today);
    EXPECT_EQ(
        minimum_wage_texts::summary(underpaid),
        QStringLiteral("£9.00 an hour is £1.85 an hour (£3,848.00 a year) below the 18 to 20 rate of £10.85. "
                       "From 1 April 2027, £9.00 an hour is £2.40 an hour (£4,992.00 a year) below the 18 "
                       "to 20 rate of £11.40."));
    // An empty reason is passed because this check has an hourly figure.
    EXPECT_EQ(minimum_wage_texts::outcome(underpaid.today, {}),
              QStringLiteral("Below: £1.85 an hour, £3,848.00 a year short"));
    // The margin is pay minus rate with its sign: 9.00 − 10.85 = −1.85 here, and 13.00 − 12.71 =
    // +0.29 below.
    EXPECT_EQ(minimum_wage_texts::margin(underpaid.today), QStringLiteral("-£1.85"));

    const EmployeeMinimumWageCheck unknownAge =
        minimum_wage::check(hourly(13.00, std::nullopt), published(), today);
    EXPECT_EQ(
        minimum_wage_texts::summary(unknownAge),
        QStringLiteral("£13.00 an hour meets the 21 and over rate of £12.71. From 1 April 2027, the minimum "
                       "wage rates are not entered yet (Settings › Statutory Rates)."));
    EXPECT_EQ(minimum_wage_texts::band(unknownAge.today), QStringLiteral("21 and over (no date of birth)"));
    EXPECT_EQ(minimum_wage_texts::margin(unknownAge.today), QStringLiteral("+£0.29"));
    EXPECT_EQ(minimum_wage_texts::rate(unknownAge.atNextChange), QStringLiteral("-"));

    const EmployeeMinimumWageCheck firstYear = minimum_wage::check(
        hourly(9.00, QDate(2006, 6, 8), true, QDate(2026, 9, 1)), publishedWith2027(), today);
    EXPECT_TRUE(minimum_wage_texts::summary(firstYear).startsWith(
        QStringLiteral("£9.00 an hour meets the apprentice rate of £8.00.")));

    MinimumWageSubject lumpSum = hourly(0, std::nullopt);
    lumpSum.payType = QStringLiteral("lump_sum");
    // A lump sum has no hourly figure, so its reason is shown in the outcome and its hourly pay as
    // "-".
    const EmployeeMinimumWageCheck unchecked = minimum_wage::check(lumpSum, published(), today);
    EXPECT_EQ(minimum_wage_texts::outcome(unchecked.today, unchecked.notCheckableReason),
              QStringLiteral("Not checked: lump-sum pay has no hourly rate"));
    EXPECT_EQ(minimum_wage_texts::hourlyPay(unchecked.today), QStringLiteral("-"));
}

TEST(MinimumWageRateTableTest, ALaterEntryForTheSameDayStandsInPlaceOfTheEarlier) {
    QList<MinimumWageRates> sets = published().sets();
    // A second 1 April 2026 set with id 9 is listed after id 3. The table serves id 9 and marks
    // only the id 3 entry, sets.at(2), as replaced; the 2025 set and the new entry stay
    // unreplaced.
    sets.append(ratesFrom(QDate(2026, 4, 1), 12.75, 10.85, 8.00, 8.00, 9));
    const MinimumWageRateTable table(sets);
    ASSERT_NE(table.inForceOn(QDate(2026, 4, 1)), nullptr);
    EXPECT_EQ(table.inForceOn(QDate(2026, 4, 1))->id, 9);
    EXPECT_TRUE(table.isReplaced(sets.at(2)));
    EXPECT_FALSE(table.isReplaced(sets.at(3)));
    EXPECT_FALSE(table.isReplaced(sets.at(1)));
    // Before the first set's day, no set is in force.
    EXPECT_EQ(table.inForceOn(QDate(2024, 3, 31)), nullptr);
}

} // namespace
} // namespace vexlow::test
