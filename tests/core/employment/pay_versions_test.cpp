#include "core/employment/pay_versions.h"

#include <gtest/gtest.h>

namespace vexlow {
namespace {

QDateTime midnight(int y, int m, int d) {
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

EmploymentRecord versionFrom(qint64 id, const QDateTime& effective, double payRate = 12) {
    EmploymentRecord record;
    record.id = id;
    record.payRate = payRate;
    record.startDate = midnight(2023, 6, 1);
    record.effectiveDate = effective;
    return record;
}

// January and July versions, a same-day correction of the July version saved afterwards (higher id),
// and a version already entered for the future, effective in the afternoon of its day.
QList<EmploymentRecord> history() {
    return {versionFrom(3, QDateTime(QDate(2030, 1, 1), QTime(15, 30)), 16),
            versionFrom(4, midnight(2024, 7, 1), 14), versionFrom(1, midnight(2024, 1, 1), 12),
            versionFrom(2, midnight(2024, 7, 1), 13)};
}

TEST(PayVersionsTest, VersionInForceFollowsEffectiveDatesOnly) {
    struct Case {
        QDate day;
        std::optional<qint64> expectedId;
    };
    const Case cases[] = {
        {QDate(2023, 12, 31), std::nullopt}, // before the first effective date
        {QDate(2024, 1, 1), 1},              // the effective date itself
        {QDate(2024, 6, 30), 1},             // the day before the next version
        {QDate(2024, 7, 1), 4},              // the later-saved of two versions with the same date
        {QDate(2029, 12, 31), 4},
        {QDate(2030, 1, 1), 3}, // the future version from its own day on, whatever the time
    };
    for (const Case& c : cases) {
        const std::optional<EmploymentRecord> found = pay_versions::versionInForce(history(), c.day);
        ASSERT_EQ(found.has_value(), c.expectedId.has_value()) << c.day.toString().toStdString();
        if (found) {
            EXPECT_EQ(found->id, c.expectedId) << c.day.toString().toStdString();
        }
    }
}

TEST(PayVersionsTest, VersionInForceRespectsStartAndEndOfEmployment) {
    EmploymentRecord ended = versionFrom(1, midnight(2024, 1, 1));
    ended.startDate = midnight(2024, 2, 1);
    ended.endDate = QDateTime(QDate(2024, 3, 31), QTime(9, 0));

    EXPECT_FALSE(pay_versions::versionInForce({ended}, QDate(2024, 1, 31))); // effective but not yet started
    EXPECT_TRUE(pay_versions::versionInForce({ended}, QDate(2024, 2, 1)));
    EXPECT_TRUE(pay_versions::versionInForce({ended}, QDate(2024, 3, 31))); // the end date is inclusive
    EXPECT_FALSE(pay_versions::versionInForce({ended}, QDate(2024, 4, 1)));
    EXPECT_FALSE(pay_versions::versionInForce({}, QDate(2024, 4, 1)));
}

struct ExpectedBand {
    qint64 id;
    QDate start;
    QDate end;
    qint64 days;
};

void expectBands(const QList<PayBand>& bands, const std::vector<ExpectedBand>& expected) {
    ASSERT_EQ(bands.size(), static_cast<qsizetype>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const PayBand& band = bands[static_cast<qsizetype>(i)];
        EXPECT_EQ(band.record.id, expected[i].id);
        EXPECT_EQ(band.start, expected[i].start);
        EXPECT_EQ(band.end, expected[i].end);
        EXPECT_EQ(band.days(), expected[i].days);
    }
}

TEST(PayVersionsTest, BandsSplitAPeriodAtEachPayChange) {
    const QList<EmploymentRecord> versions = {versionFrom(2, midnight(2023, 7, 1), 13),
                                              versionFrom(1, midnight(2023, 1, 1), 12)};
    const QDate today(2025, 1, 1);

    expectBands(
        pay_versions::payBands(versions, QDate(2023, 1, 1), QDate(2023, 12, 31), today),
        {{1, QDate(2023, 1, 1), QDate(2023, 6, 30), 181}, {2, QDate(2023, 7, 1), QDate(2023, 12, 31), 184}});
    // A period that opens before the first version starts at that version's effective date.
    expectBands(pay_versions::payBands(versions, QDate(2022, 3, 1), QDate(2023, 3, 31), today),
                {{1, QDate(2023, 1, 1), QDate(2023, 3, 31), 90}});
    EXPECT_TRUE(pay_versions::payBands(versions, QDate(2022, 1, 1), QDate(2022, 12, 31), today).isEmpty());
}

TEST(PayVersionsTest, LastBandEndsAtItsEndDateOrToday) {
    EmploymentRecord first = versionFrom(1, midnight(2023, 1, 1));
    first.endDate = midnight(2023, 2, 1); // an earlier version's end date does not cut its band
    EmploymentRecord last = versionFrom(2, midnight(2023, 7, 1));
    const QDate today(2024, 2, 10);

    expectBands(pay_versions::payBands({first, last}, QDate(2023, 1, 1), QDate(2030, 1, 1), today),
                {{1, QDate(2023, 1, 1), QDate(2023, 6, 30), 181}, {2, QDate(2023, 7, 1), today, 225}});
    last.endDate = midnight(2023, 9, 30);
    expectBands(
        pay_versions::payBands({first, last}, QDate(2023, 6, 1), QDate(2030, 1, 1), today),
        {{1, QDate(2023, 6, 1), QDate(2023, 6, 30), 30}, {2, QDate(2023, 7, 1), QDate(2023, 9, 30), 92}});
}

TEST(PayVersionsTest, VersionReplacedOnItsOwnEffectiveDateGivesNoBand) {
    const QList<EmploymentRecord> versions = {versionFrom(1, midnight(2023, 3, 1), 12),
                                              versionFrom(2, midnight(2023, 3, 1), 13)};
    expectBands(pay_versions::payBands(versions, QDate(2023, 1, 1), QDate(2023, 3, 31), QDate(2024, 1, 1)),
                {{2, QDate(2023, 3, 1), QDate(2023, 3, 31), 31}});
}

TEST(PayVersionsTest, ChangeSummaryUsesShortestNumbersAndIsoDate) {
    EmploymentRecord record = versionFrom(1, midnight(2024, 4, 6), 12.5);
    EXPECT_EQ(pay_versions::changeSummary(record), QStringLiteral("12.5|0.0|2024-04-06T00:00:00.000"));
    record.payRate = 12;
    record.regularOvertimeHoursPerWeek = 7.25;
    record.effectiveDate = QDateTime(QDate(2024, 11, 30), QTime(8, 5, 3, 20));
    EXPECT_EQ(pay_versions::changeSummary(record), QStringLiteral("12.0|7.25|2024-11-30T08:05:03.020"));
}

} // namespace
} // namespace vexlow
