/*
 * Checks SicknessRecord's round trip through a Row: toMap stores dates as UTC-midnight texts of
 * their calendar day, sorts weekdays and SSP dates, trims notes and writes unset optionals as
 * null. fromMap reads them back, fills legacy defaults and throws ConversionError on text it
 * cannot parse.
 */
#include "core/errors.h"
#include "core/models/sickness_record.h"
#include "sickness_fixture.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

using test::day;

SicknessRecord sampleRecord() {
    SicknessRecord record;
    record.employeeId = 3;
    record.companyId = 4;
    // No zone is given, so this is local time; under New York rules 21:30 on 6 April is 01:30 UTC
    // on 7 April, yet the expected start_date text keeps 6 April, so the calendar day is stored,
    // not the UTC instant.
    record.startDate = QDateTime(QDate(2026, 4, 6), QTime(21, 30)); // local evening
    record.endDate = day(2026, 4, 10);
    // Given out of order, as are the SSP dates below; both come out ascending in the stored texts.
    record.qualifyingWeekdays = {5, 1, 3};
    record.averageWeeklyEarnings = 350.0;
    record.amount = 49.3;
    record.status = QStringLiteral("paid");
    record.notes = QStringLiteral("  PR-77 \n");
    record.sspDates = QList<QDateTime>{day(2026, 4, 10), day(2026, 4, 8)};
    record.calculationBasis = QStringLiteral("earnings");
    return record;
}

TEST(SicknessRecordTest, StoresDatesAsUtcMidnightTextsAndReadsThemBack) {
    const test::LocalZoneScope newYork("America/New_York");
    const Row row = sampleRecord().toMap();
    EXPECT_EQ(row.value(QStringLiteral("start_date")), QStringLiteral("2026-04-06T00:00:00.000Z"));
    EXPECT_EQ(row.value(QStringLiteral("end_date")), QStringLiteral("2026-04-10T00:00:00.000Z"));
    EXPECT_EQ(row.value(QStringLiteral("qualifying_weekdays")), QStringLiteral("1,3,5"));
    EXPECT_EQ(row.value(QStringLiteral("ssp_dates")),
              QStringLiteral("[\"2026-04-08T00:00:00.000Z\",\"2026-04-10T00:00:00.000Z\"]"));
    EXPECT_EQ(row.value(QStringLiteral("notes")), QStringLiteral("PR-77"));
    // A record without an id writes no id column, and qualifying_days is left out of the map.
    EXPECT_FALSE(row.contains(QStringLiteral("id")));
    EXPECT_FALSE(row.contains(QStringLiteral("qualifying_days")));

    // Read back in a zone west of UTC, the stored dates keep their calendar day.
    const SicknessRecord back = SicknessRecord::fromMap(row);
    EXPECT_EQ(back.startDate.date(), QDate(2026, 4, 6));
    EXPECT_EQ(back.endDate.date(), QDate(2026, 4, 10));
    EXPECT_EQ(back.qualifyingWeekdays, (Weekdays{1, 3, 5}));
    EXPECT_EQ(back.sspDates, (QList<QDateTime>{day(2026, 4, 8), day(2026, 4, 10)}));
    EXPECT_EQ(back.averageWeeklyEarnings, 350.0);
    EXPECT_EQ(back.calculationBasis, QStringLiteral("earnings"));
}

TEST(SicknessRecordTest, RecordsWithoutExactDaysStoreNullAndLegacyRowsReadAsLegacy) {
    SicknessRecord record = sampleRecord();
    record.sspDates.reset();
    record.averageWeeklyEarnings.reset();
    Row row = record.toMap();
    EXPECT_TRUE(row.value(QStringLiteral("ssp_dates")).isNull());
    EXPECT_TRUE(row.value(QStringLiteral("average_weekly_earnings")).isNull());

    // Dropping calculation_basis and storing an empty JSON list gives a row that reads as basis
    // legacy with an empty, not absent, date list.
    row.remove(QStringLiteral("calculation_basis"));
    row.insert(QStringLiteral("ssp_dates"), QStringLiteral("[]"));
    const SicknessRecord legacy = SicknessRecord::fromMap(row);
    EXPECT_EQ(legacy.calculationBasis, QStringLiteral("legacy"));
    EXPECT_EQ(legacy.sspDates, QList<QDateTime>());
}

TEST(SicknessRecordTest, RefusesUnreadableStoredValues) {
    const struct {
        const char* column;
        const char* value;
    } cases[] = {
        {"qualifying_weekdays", "1,x"}, {"ssp_dates", "not json"},         {"ssp_dates", "{\"a\":1}"},
        {"ssp_dates", "[1]"},           {"ssp_dates", "[\"06/04/2026\"]"}, {"start_date", "someday"},
    };
    for (const auto& c : cases) {
        // A fresh row for each case, so exactly one column holds the unreadable text.
        Row row = sampleRecord().toMap();
        row.insert(QString::fromLatin1(c.column), QString::fromLatin1(c.value));
        EXPECT_THROW(SicknessRecord::fromMap(row), ConversionError) << c.column << " = " << c.value;
    }
}

} // namespace
} // namespace vexlow
