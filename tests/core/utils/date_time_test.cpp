/*
 * Checks the date-time helpers. The tests cover which text forms parseIsoDateTime accepts and what
 * instant each one maps to. They check that parseIsoCalendarDate accepts and refuses the same
 * texts and gives the date of the full parse. They also check that toIsoLocal output parses back
 * to the same moment, and what the display formats look like.
 */
#include "core/utils/date_time.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

struct ParseCase {
    const char* text;
    QDateTime expected; // invalid means "refused"
};

// A QDateTime without a time zone is local time, matching texts that carry no zone.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
}

TEST(DateTimeTest, ParsesEveryStoredForm) {
    // Texts without a suffix are local time, while a space separator means UTC, as do Z and
    // numeric offsets. A fraction of up to six digits is cut to milliseconds (".123456" becomes
    // 123), and seven digits are refused. "19:00:00-0500" is 00:00 UTC on the next day, so an
    // offset without a colon is accepted.
    const ParseCase cases[] = {
        {"2025-04-06", local(2025, 4, 6)},
        {"2025-04-06T00:00:00.000", local(2025, 4, 6)},
        {"2025-04-06T13:45", local(2025, 4, 6, 13, 45)},
        {"2025-04-06T13:45:12", local(2025, 4, 6, 13, 45, 12)},
        {"2025-04-06T13:45:12.5", local(2025, 4, 6, 13, 45, 12, 500)},
        {"2025-04-06T13:45:12.123456", local(2025, 4, 6, 13, 45, 12, 123)},
        {"2025-04-06 13:45:12", utc(2025, 4, 6, 13, 45, 12)},
        {"2025-04-06T00:00:00.000Z", utc(2025, 4, 6)},
        {"2025-04-06T02:00:00+02:00", utc(2025, 4, 6)},
        {"2025-04-05T19:00:00-0500", utc(2025, 4, 6)},
        {"2025-02-30", QDateTime()},
        {"06/04/2025", QDateTime()},
        {"", QDateTime()},
        {"2025-04-06T25:00:00", QDateTime()},
        {"2025-04-06T10:00:00.1234567", QDateTime()},
    };
    for (const ParseCase& c : cases) {
        const auto parsed = parseIsoDateTime(QString::fromLatin1(c.text));
        if (!c.expected.isValid()) {
            EXPECT_FALSE(parsed.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(parsed.has_value()) << c.text;
        // Results are compared as epoch milliseconds, so local and UTC readings are matched by
        // instant rather than by time spec.
        EXPECT_EQ(parsed->toMSecsSinceEpoch(), c.expected.toMSecsSinceEpoch()) << c.text;
    }
}

// For every text, either both parsers accept it or both refuse it. When they accept it, the
// calendar date equals the date part of the full reading.
TEST(DateTimeTest, CalendarDateIsTheLocalDateOfTheFullReading) {
    const char* texts[] = {"1990-02-28",
                           "1990-02-28T23:59:59.999",
                           "1990-02-28 23:30:00",
                           "1990-02-28T23:30:00Z",
                           "1990-03-01T00:30:00+14:00",
                           "2025-02-30",
                           "2025-04-06T25:00:00",
                           "not a date"};
    for (const char* text : texts) {
        const auto full = parseIsoDateTime(QString::fromLatin1(text));
        const auto date = parseIsoCalendarDate(QString::fromLatin1(text));
        ASSERT_EQ(full.has_value(), date.has_value()) << text;
        if (full) {
            EXPECT_EQ(*date, full->date()) << text;
        }
    }
}

TEST(DateTimeTest, WritesLocalIsoWithMillisecondsAndRoundTrips) {
    const QDateTime moment = local(2024, 4, 6, 9, 5, 7, 42);
    // 42 ms is written as ".042", always with three digits. A plain date is written as local
    // midnight.
    EXPECT_EQ(toIsoLocal(moment), QStringLiteral("2024-04-06T09:05:07.042"));
    EXPECT_EQ(toIsoLocal(QDate(2025, 4, 6)), QStringLiteral("2025-04-06T00:00:00.000"));
    EXPECT_EQ(parseIsoDateTime(toIsoLocal(moment)), moment);
    // Dates are shown day first as dd/MM/yyyy. Times are shown as HH:mm, without seconds.
    EXPECT_EQ(formatDisplayDate(QDate(2025, 4, 6)), QStringLiteral("06/04/2025"));
    EXPECT_EQ(formatDisplayDateTime(moment), QStringLiteral("06/04/2024 09:05"));
}

} // namespace
} // namespace vexlow
