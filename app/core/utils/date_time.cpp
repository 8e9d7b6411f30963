/*
 * Parses and formats the ISO-like date-time strings the application stores. scanIso splits text
 * into IsoParts with the character-by-character IsoScanner and refuses any text that does not
 * match the form in full. zoneOf then decides which time zone the parts are in. The public parsers
 * build QDate and QDateTime values and convert zoned times to local time. The formatters write
 * local times in the stored form without a zone, or as dd/MM/yyyy for display.
 */
#include "core/utils/date_time.h"

#include <QTimeZone>
#include <algorithm>

namespace vexlow {
namespace {

// The parts of "yyyy-MM-dd", optionally followed by "T" or " ", "HH:mm", optionally ":ss" with a fraction of
// 1-6 digits, and optionally a zone ("Z", "+hh:mm" or "+hhmm"). Read by hand rather than by a regular
// expression, which dominated the loading of large lists.
struct IsoParts {
    int year = 0;
    int month = 0;
    int day = 0;
    QChar separator; // null for a date alone
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0; // further fraction digits are below the resolution of QDateTime
    // Set only when the text carries a zone; east of UTC is positive.
    std::optional<int> zoneOffsetSeconds;
};

class IsoScanner {
public:
    explicit IsoScanner(QStringView text) : m_text(text) {}

    // m_position moves only forward, and only past characters that were accepted.
    bool atEnd() const { return m_position == m_text.size(); }

    bool skip(char expected) {
        if (atEnd() || m_text[m_position] != QLatin1Char(expected))
            return false;
        ++m_position;
        return true;
    }

    // Exactly `count` ASCII digits as a number.
    std::optional<int> number(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            const std::optional<int> digit = nextDigit();
            if (!digit)
                return std::nullopt;
            value = value * 10 + *digit;
        }
        return value;
    }

    // 1-6 fraction digits as milliseconds.
    std::optional<int> milliseconds() {
        int value = 0;
        int count = 0;
        // Up to six digits are consumed, but only the first three count: ".5" gives 500, ".12"
        // gives 120 and ".123456" gives 123. A seventh digit stays unread, so scanIso then refuses
        // the text for not being at its end.
        for (; count < 6; ++count) {
            const std::optional<int> digit = nextDigit();
            if (!digit)
                break;
            if (count < 3)
                value = value * 10 + *digit;
        }
        if (count == 0)
            return std::nullopt;
        // Scales a short fraction up to milliseconds: one digit is multiplied by 100, two digits
        // by 10.
        for (int scale = std::min(count, 3); scale < 3; ++scale)
            value *= 10;
        return value;
    }

private:
    std::optional<int> nextDigit() {
        if (atEnd())
            return std::nullopt;
        const char16_t c = m_text[m_position].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        ++m_position;
        return c - u'0';
    }

    QStringView m_text;
    qsizetype m_position = 0;
};

bool readPart(IsoScanner& in, int digits, int& part) {
    const std::optional<int> value = in.number(digits);
    if (value)
        part = *value;
    return value.has_value();
}

// The zone after the time: "Z", or a sign, two hour digits, an optional ":" and two minute digits.
bool readZone(IsoScanner& in, IsoParts& parts) {
    if (in.skip('Z')) {
        parts.zoneOffsetSeconds = 0;
        return true;
    }
    const bool east = in.skip('+');
    // Anything other than Z or a sign is left unread here, and scanIso then refuses it unless the
    // text has ended.
    if (!east && !in.skip('-'))
        return true; // no zone
    int hours = 0;
    int minutes = 0;
    if (!readPart(in, 2, hours))
        return false;
    // The colon is optional, so "+05:30" and "+0530" both give 19800 seconds, and "-01:00" gives
    // -3600.
    in.skip(':');
    if (!readPart(in, 2, minutes))
        return false;
    const int seconds = (hours * 60 + minutes) * 60;
    parts.zoneOffsetSeconds = east ? seconds : -seconds;
    return true;
}

std::optional<IsoParts> scanIso(QStringView text) {
    IsoScanner in(text);
    IsoParts parts;
    if (!readPart(in, 4, parts.year) || !in.skip('-') || !readPart(in, 2, parts.month) || !in.skip('-') ||
        !readPart(in, 2, parts.day))
        return std::nullopt;
    // A date alone leaves separator null and the time at 00:00:00.000.
    if (in.atEnd())
        return parts;
    if (in.skip('T'))
        parts.separator = QLatin1Char('T');
    else if (in.skip(' '))
        parts.separator = QLatin1Char(' ');
    else
        return std::nullopt;
    if (!readPart(in, 2, parts.hour) || !in.skip(':') || !readPart(in, 2, parts.minute))
        return std::nullopt;
    // Seconds are optional, and a fraction is accepted only after seconds.
    if (in.skip(':')) {
        if (!readPart(in, 2, parts.second))
            return std::nullopt;
        if (in.skip('.')) {
            const std::optional<int> milliseconds = in.milliseconds();
            if (!milliseconds)
                return std::nullopt;
            parts.millisecond = *milliseconds;
        }
    }
    if (!readZone(in, parts) || !in.atEnd())
        return std::nullopt;
    return parts;
}

// A zone written in the text; without one, SQLite's space-separated form is UTC and every other is local.
std::optional<QTimeZone> zoneOf(const IsoParts& parts) {
    if (parts.zoneOffsetSeconds)
        return *parts.zoneOffsetSeconds == 0 ? QTimeZone::utc() : QTimeZone(*parts.zoneOffsetSeconds);
    // A date alone, or a "T" form without a zone, stays zone-less and is read as local time.
    return parts.separator == QLatin1Char(' ') ? std::optional<QTimeZone>(QTimeZone::utc()) : std::nullopt;
}

} // namespace

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
    // Surrounding whitespace is trimmed before scanning. Out-of-range numbers such as month 13 or
    // hour 25 pass the scanner and are refused by the validity checks below.
    const std::optional<IsoParts> parts = scanIso(QStringView(text).trimmed());
    if (!parts)
        return std::nullopt;
    const QDate date(parts->year, parts->month, parts->day);
    const QTime time(parts->hour, parts->minute, parts->second, parts->millisecond);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const std::optional<QTimeZone> zone = zoneOf(*parts);
    if (!zone)
        return QDateTime(date, time);
    // A zoned time is converted so that the same instant is expressed in the local zone.
    return QDateTime(date, time, *zone).toLocalTime();
}

std::optional<QDate> parseIsoCalendarDate(const QString& text) {
    const std::optional<IsoParts> parts = scanIso(QStringView(text).trimmed());
    if (!parts)
        return std::nullopt;
    // With a zone, the result is the local calendar day of that instant, which can differ from the
    // written day. Without a zone, the written day is kept, though its time part must still be
    // valid.
    if (zoneOf(*parts)) {
        const std::optional<QDateTime> local = parseIsoDateTime(text);
        return local ? std::optional<QDate>(local->date()) : std::nullopt;
    }
    const QDate date(parts->year, parts->month, parts->day);
    const QTime time(parts->hour, parts->minute, parts->second, parts->millisecond);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return date;
}

QString toIsoLocal(const QDateTime& dateTime) {
    // No zone is written, so parseIsoDateTime reads the result back as local time; milliseconds
    // always take three digits.
    return dateTime.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QString toIsoLocal(const QDate& date) {
    // A date becomes local midnight.
    return toIsoLocal(QDateTime(date, QTime(0, 0)));
}

QString formatDisplayDate(const QDate& date) {
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString formatDisplayDateTime(const QDateTime& dateTime) {
    return dateTime.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

} // namespace vexlow
