/*
 * Tests two things on Subcontractor. The first is which name displayName() shows for each entity
 * type and each combination of set names. The second is how insuranceStatusOf sorts an expiry into
 * none, valid, expiringSoon or expired against a fixed moment. Counting is by calendar date, not
 * by elapsed hours, and the per-cover status methods each use their own expiry. Every time-based
 * check passes the fixed now, so results do not depend on when the test runs.
 */
#include "record_rows_fixture.h"

#include "core/models/insurance_status.h"
#include "core/models/subcontractor.h"

#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

// A null pointer becomes nullopt, so a table cell of nullptr means the name is unset.
std::optional<QString> optionalText(const char* value) {
    return value ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt;
}

struct DisplayNameCase {
    const char* entityType;
    const char* firstName;
    const char* lastName;
    const char* businessName;
    const char* expected;
};

// The business name is shown only for limited_company and partnership, and only when it is set.
// Otherwise first and last name are joined with a space. A missing part drops the space, and if
// neither is set the result is an empty string.
TEST(SubcontractorTest, DisplayNameUsesTheBusinessNameOnlyForFirms) {
    const DisplayNameCase cases[] = {
        {"limited_company", "Tom", "Fenwick", "Fenwick Electrical Ltd", "Fenwick Electrical Ltd"},
        {"partnership", nullptr, nullptr, "Fenwick & Sons", "Fenwick & Sons"},
        {"limited_company", "Tom", "Fenwick", nullptr, "Tom Fenwick"},
        {"sole_trader", "Tom", "Fenwick", "Fenwick Electrical", "Tom Fenwick"},
        {"sole_trader", nullptr, "Fenwick", nullptr, "Fenwick"},
        {"sole_trader", "Tom", nullptr, nullptr, "Tom"},
        {"sole_trader", nullptr, nullptr, nullptr, ""},
    };
    for (const DisplayNameCase& c : cases) {
        Subcontractor subcontractor;
        subcontractor.entityType = QString::fromUtf8(c.entityType);
        subcontractor.firstName = optionalText(c.firstName);
        subcontractor.lastName = optionalText(c.lastName);
        subcontractor.businessName = optionalText(c.businessName);
        EXPECT_EQ(subcontractor.displayName(), QString::fromUtf8(c.expected)) << c.entityType;
    }
}

// The fixed now is 14:30 on 10 June 2025.
const QDateTime now(QDate(2025, 6, 10), QTime(14, 30));

struct InsuranceCase {
    const char* description;
    std::optional<QDateTime> expiry;
    const char* expected;
};

// Counting is by date. now.addDays(31).addSecs(-1) is 14:29:59 on 11 July, still the 31st day and
// so valid, and midnight on 11 July is valid too. The 30th day, even at midnight, is expiringSoon.
// Midnight today, already past, still counts as expiringSoon, while any time yesterday is expired.
TEST(SubcontractorTest, InsuranceStatusCountsCalendarDaysUntilExpiry) {
    const QDateTime today = now.date().startOfDay();
    const InsuranceCase cases[] = {
        {"no expiry", std::nullopt, "InsuranceStatus.none"},
        {"31 days ahead", now.addDays(31), "InsuranceStatus.valid"},
        {"30 days ahead", now.addDays(30), "InsuranceStatus.expiringSoon"},
        {"one second short of 31 days, on the 31st day", now.addDays(31).addSecs(-1),
         "InsuranceStatus.valid"},
        {"the first minute of the 31st day", today.addDays(31), "InsuranceStatus.valid"},
        {"midnight 30 days on", today.addDays(30), "InsuranceStatus.expiringSoon"},
        {"earlier the same day", today, "InsuranceStatus.expiringSoon"},
        {"midnight yesterday", today.addDays(-1), "InsuranceStatus.expired"},
        {"exactly one day ago", now.addDays(-1), "InsuranceStatus.expired"},
    };
    for (const InsuranceCase& c : cases)
        EXPECT_EQ(toString(insuranceStatusOf(c.expiry, now)), QString::fromUtf8(c.expected)) << c.description;
}

// The covers expire 2 days ago, in 90 days and in 5 days, and each status reflects only its own
// cover's expiry.
TEST(SubcontractorTest, EachCoverReportsTheStatusOfItsOwnExpiry) {
    Subcontractor subcontractor;
    subcontractor.publicLiabilityExpiry = now.addDays(-2);
    subcontractor.professionalIndemnityExpiry = now.addDays(90);
    subcontractor.otherInsuranceExpiry = now.addDays(5);
    EXPECT_EQ(subcontractor.publicLiabilityStatus(now), InsuranceStatus::expired);
    EXPECT_EQ(subcontractor.professionalIndemnityStatus(now), InsuranceStatus::valid);
    EXPECT_EQ(subcontractor.otherInsuranceStatus(now), InsuranceStatus::expiringSoon);
}

} // namespace
} // namespace vexlow::test
