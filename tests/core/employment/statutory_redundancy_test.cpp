/*
 * Checks the statutory redundancy arithmetic against one calculation day. The checks cover the
 * weeks of redundancy pay from age and service, the weekly pay limit by the date it takes effect,
 * and the statutory notice weeks. They also check the combined figures, where the limit caps
 * redundancy pay but not notice pay. Each weeks case carries its reason and each notice case its
 * start date, so a failure names the case.
 */
#include "core/employment/statutory_redundancy.h"
#include "core/errors.h"

#include <gtest/gtest.h>

namespace vexlow {
namespace {

// The day service is counted up to in the weeks and notice cases; the figures test passes its own
// days except for its last two cases.
const QDate kDay(2026, 6, 1);

// One redundancyWeeks case: why is printed when it fails, and weeks may be fractional because a
// year counted under 22 earns half a week.
struct WeeksCase {
    const char* why;
    QDate born;
    QDate started;
    double weeks;
};

// The age at the start of each year counted back sets its weeks: half under 22, one from 22, one
// and a half from 41. Only whole years count, at most 20. For example, born 1 June 1984 and
// starting 1 June 2024 gives 41 for the newer year (1.5) and 40 for the older (1), so 2.5. Twenty
// years from age 16 give six half weeks and fourteen whole, so 3 + 14 = 17. Twenty-six years all
// over 41 stop at 20 x 1.5 = 30.
TEST(StatutoryRedundancyTest, WeeksFollowServiceAndAgeInEachYearCountedBack) {
    const WeeksCase cases[] = {
        {"a day short of two years", QDate(1990, 1, 1), QDate(2024, 6, 2), 0},
        {"exactly two years at 34 and 35", QDate(1990, 1, 1), QDate(2024, 6, 1), 2},
        {"22 on the first day of the older year", QDate(2002, 6, 1), QDate(2024, 6, 1), 2},
        {"turns 22 a day into the older year", QDate(2002, 6, 2), QDate(2024, 6, 1), 1.5},
        {"41 on the first day of the newer year", QDate(1984, 6, 1), QDate(2024, 6, 1), 2.5},
        {"turns 41 a day into the newer year", QDate(1984, 6, 2), QDate(2024, 6, 1), 2},
        {"under 22 throughout", QDate(2006, 1, 1), QDate(2023, 1, 1), 1.5},
        {"20 years from 16: six half weeks and 14 whole", QDate(1990, 6, 1), QDate(2006, 6, 1), 17},
        {"a 21st year is not counted", QDate(1990, 6, 1), QDate(2005, 6, 1), 17},
        {"26 years all over 41 stop at 20", QDate(1950, 1, 1), QDate(2000, 1, 1), 30},
        {"start after the day", QDate(1980, 1, 1), QDate(2026, 7, 1), 0},
    };
    for (const WeeksCase& c : cases)
        EXPECT_DOUBLE_EQ(StatutoryRedundancy::redundancyWeeks(c.born, c.started, kDay), c.weeks) << c.why;
}

// Each limit runs from 6 April up to and including the next 5 April. The latest one still applies
// years later, and a date before the first band throws InvalidArgumentError.
TEST(StatutoryRedundancyTest, WeeklyLimitChangesOnSixthApril) {
    EXPECT_EQ(StatutoryRedundancy::weeklyPayLimit(QDate(2024, 4, 6)), 700);
    EXPECT_EQ(StatutoryRedundancy::weeklyPayLimit(QDate(2025, 4, 5)), 700);
    EXPECT_EQ(StatutoryRedundancy::weeklyPayLimit(QDate(2025, 4, 6)), 719);
    EXPECT_EQ(StatutoryRedundancy::weeklyPayLimit(QDate(2026, 4, 5)), 719);
    EXPECT_EQ(StatutoryRedundancy::weeklyPayLimit(QDate(2026, 4, 6)), 751);
    EXPECT_EQ(StatutoryRedundancy::weeklyPayLimit(QDate(2030, 1, 1)), 751);
    EXPECT_THROW(StatutoryRedundancy::weeklyPayLimit(QDate(2024, 4, 5)), InvalidArgumentError);
}

// Under a month gives no notice, and a month up to two whole years gives one week. From there it
// is one week per whole year, up to 12: 1 June 2024 is two years (2), and 1 June 2014 is twelve
// years (12).
TEST(StatutoryRedundancyTest, NoticeStartsAfterAMonthAndGrowsByYearToTwelveWeeks) {
    const struct {
        QDate started;
        int weeks;
    } cases[] = {
        {QDate(2026, 5, 2), 0}, {QDate(2026, 5, 1), 1},  {QDate(2025, 6, 1), 1},  {QDate(2024, 6, 2), 1},
        {QDate(2024, 6, 1), 2}, {QDate(2014, 6, 1), 12}, {QDate(2001, 1, 1), 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatutoryRedundancy::noticeWeeks(c.started, kDay), c.weeks)
            << c.started.toString().toStdString();
}

TEST(StatutoryRedundancyTest, RedundancyPayIsCappedAndNoticePayIsNot) {
    // £1,000 a week, 30 years' service all over 41: 20 years counted at 1.5 weeks.
    const RedundancyFigures high =
        StatutoryRedundancy::figures(QDate(1950, 1, 1), QDate(1996, 1, 1), 52000, QDate(2026, 4, 6));
    // From 1 January 1996 to 6 April 2026 is 30 whole years; redundancyWeeks is 30 because only 20
    // of them count, at 1.5 each.
    EXPECT_EQ(high.serviceYears, 30);
    EXPECT_TRUE(high.qualifies);
    EXPECT_DOUBLE_EQ(high.weekPay, 1000);
    EXPECT_DOUBLE_EQ(high.weeklyLimit, 751);
    EXPECT_DOUBLE_EQ(high.redundancyWeeks, 30);
    EXPECT_DOUBLE_EQ(high.redundancyPay, 30 * 751);
    EXPECT_EQ(high.noticeWeeks, 12);
    EXPECT_DOUBLE_EQ(high.noticePay, 12 * 1000);

    const RedundancyFigures dayBefore =
        StatutoryRedundancy::figures(QDate(1950, 1, 1), QDate(1996, 1, 1), 52000, QDate(2026, 4, 5));
    // A day earlier the older limit of 719 applies, so the same weeks are paid at 30 x 719.
    EXPECT_DOUBLE_EQ(dayBefore.redundancyPay, 30 * 719);

    const RedundancyFigures low =
        StatutoryRedundancy::figures(QDate(1990, 1, 1), QDate(2023, 1, 1), 26000, kDay);
    // 26,000 a year is 500 a week, under the limit. Three whole years from 2023 at ages 33 to 35
    // earn one week each, and notice is also three weeks.
    EXPECT_DOUBLE_EQ(low.redundancyPay, 3 * 500);
    EXPECT_DOUBLE_EQ(low.noticePay, 3 * 500);

    const RedundancyFigures recent =
        StatutoryRedundancy::figures(QDate(1990, 1, 1), QDate(2025, 1, 1), 26000, kDay);
    // Under two years' service does not qualify for redundancy pay, yet the one week's notice is
    // still paid at 500.
    EXPECT_FALSE(recent.qualifies);
    EXPECT_DOUBLE_EQ(recent.redundancyPay, 0);
    EXPECT_DOUBLE_EQ(recent.noticePay, 500);
}

} // namespace
} // namespace vexlow
