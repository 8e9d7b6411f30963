/*
 * Tests how an insurance expiry maps to expired, expiring soon or valid against a fixed now, and
 * how several covers reduce to one status. Every expiry is a local midnight a whole number of days
 * from kNow's date.
 */
#include "core/models/insurance_status.h"

#include <gtest/gtest.h>

namespace vexlow {
namespace {

// A weekday morning; expiry dates are stored as local midnight.
const QDateTime kNow(QDate(2025, 3, 12), QTime(10, 0));

std::optional<QDateTime> midnightIn(int days) {
    return kNow.date().addDays(days).startOfDay();
}

TEST(InsuranceStatusTest, CalendarDaysCountWhateverTheHour) {
    // Yesterday is expired, today through 30 days ahead is expiring soon, and 31 days ahead is
    // valid.
    const struct {
        int days;
        InsuranceStatus expected;
    } cases[] = {
        {-1, InsuranceStatus::expired},
        {0, InsuranceStatus::expiringSoon},
        {30, InsuranceStatus::expiringSoon},
        {31, InsuranceStatus::valid}, // 30 days and 14 hours away, but 31 calendar days
    };
    for (const auto& c : cases)
        EXPECT_EQ(insuranceStatusOf(midnightIn(c.days), kNow), c.expected) << c.days << " days ahead";
}

TEST(InsuranceStatusTest, TheWorstCoverDecidesWhateverItsPlace) {
    const std::optional<QDateTime> none;
    // Position does not matter: any expired cover gives expired, otherwise any expiring one gives
    // expiring soon. The result is none only when no cover has a date.
    const struct {
        const char* description;
        QList<std::optional<QDateTime>> expiries;
        InsuranceStatus expected;
    } cases[] = {
        {"nothing dated", {none, none, none}, InsuranceStatus::none},
        {"one sound cover", {none, midnightIn(60), none}, InsuranceStatus::valid},
        {"first lapsing soon", {midnightIn(10), midnightIn(60), none}, InsuranceStatus::expiringSoon},
        {"second lapsing soon", {midnightIn(60), midnightIn(10), none}, InsuranceStatus::expiringSoon},
        {"other cover lapsing soon",
         {midnightIn(60), midnightIn(90), midnightIn(0)},
         InsuranceStatus::expiringSoon},
        {"any lapsed", {midnightIn(10), midnightIn(60), midnightIn(-1)}, InsuranceStatus::expired},
        {"lapsed first", {midnightIn(-1), midnightIn(10), none}, InsuranceStatus::expired},
    };
    for (const auto& c : cases)
        EXPECT_EQ(worstInsuranceStatus(c.expiries, kNow), c.expected) << c.description;
}

} // namespace
} // namespace vexlow
