/*
 * Tests readLocalTimeZoneOnce. With TZ unset, it must point TZ at /etc/localtime without changing
 * the UTC offsets or the zone id Qt reports. A TZ the user already set must be left alone.
 * SavedTimeZoneVariable restores TZ afterwards so that later tests keep their zone.
 */
#include "core/utils/local_time_zone.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <optional>

namespace vexlow {
namespace {

// Puts TZ back as it was, so the other tests run in the zone they started in.
class SavedTimeZoneVariable {
public:
    SavedTimeZoneVariable() {
        if (qEnvironmentVariableIsSet("TZ"))
            m_value = qgetenv("TZ");
    }
    ~SavedTimeZoneVariable() {
        if (m_value)
            qputenv("TZ", *m_value);
        else
            qunsetenv("TZ");
        // Makes the C library read TZ again, so the restored value takes effect immediately.
        tzset();
    }

private:
    std::optional<QByteArray> m_value;
};

// Folds the July and January noon offsets into one number, so a single comparison covers both
// seasons. For example, +3600 in summer and 0 in winter give 360000000.
int summerAndWinterOffsets() {
    return QDateTime(QDate(2026, 7, 1), QTime(12, 0)).offsetFromUtc() * 100000 +
           QDateTime(QDate(2026, 1, 1), QTime(12, 0)).offsetFromUtc();
}

TEST(LocalTimeZoneTest, NamesTheSystemZoneFileWithoutChangingTheZone) {
    if (!QFileInfo::exists(QStringLiteral("/etc/localtime")))
        GTEST_SKIP() << "no system zone file";
    const SavedTimeZoneVariable saved;
    qunsetenv("TZ");
    tzset();
    const int before = summerAndWinterOffsets();
    const QByteArray zoneIdBefore = QTimeZone::systemTimeZoneId();

    readLocalTimeZoneOnce();

    EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    EXPECT_EQ(summerAndWinterOffsets(), before);
    EXPECT_EQ(QTimeZone::systemTimeZoneId(), zoneIdBefore);
}

TEST(LocalTimeZoneTest, LeavesAZoneChosenByTheUserAlone) {
    const SavedTimeZoneVariable saved;
    qputenv("TZ", "EST5");
    tzset();
    readLocalTimeZoneOnce();
    EXPECT_EQ(qgetenv("TZ"), QByteArray("EST5"));
    // EST5 is five hours behind UTC with no daylight saving, so the January offset is -18000
    // seconds.
    EXPECT_EQ(QDateTime(QDate(2026, 1, 1), QTime(12, 0)).offsetFromUtc(), -5 * 3600);
}

} // namespace
} // namespace vexlow
