/*
 * Builds the date values the sickness tests compare against, and sets the process time zone
 * through the TZ variable for as long as a LocalZoneScope lives.
 */
#include "sickness_fixture.h"

#include <QTimeZone>
#include <ctime>

namespace vexlow::test {

QDateTime day(int year, int month, int dayOfMonth) {
    return QDateTime(QDate(year, month, dayOfMonth), QTime(0, 0), QTimeZone::utc());
}

QList<QDateTime> datesBetween(const QDateTime& first, const QDateTime& last, const Weekdays& weekdays) {
    QList<QDateTime> dates;
    // Both ends are included. Qt numbers weekdays 1 for Monday to 7 for Sunday, and a first date
    // after the last gives an empty list.
    for (QDateTime date = first; date <= last; date = date.addDays(1)) {
        if (weekdays.contains(date.date().dayOfWeek()))
            dates.append(date);
    }
    return dates;
}

LocalZoneScope::LocalZoneScope(const char* zone)
    : m_previous(qgetenv("TZ")), m_hadPrevious(qEnvironmentVariableIsSet("TZ")) {
    qputenv("TZ", zone);
    // tzset makes the C library reread TZ at once; the destructor calls it again after restoring.
    tzset();
}

LocalZoneScope::~LocalZoneScope() {
    if (m_hadPrevious)
        qputenv("TZ", m_previous);
    else
        qunsetenv("TZ");
    tzset();
}

} // namespace vexlow::test
