#include "core/utils/date_time.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace vexlow {
namespace {

const QRegularExpression& isoPattern() {
    // date, then optionally: separator, time, fraction, zone.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:([T ])(\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{1,6}))?)?(Z|[+-]\d{2}:?\d{2})?)?$)"));
    return pattern;
}

int fractionToMilliseconds(const QString& digits) {
    if (digits.isEmpty())
        return 0;
    // Keep milliseconds; further digits are below the resolution of QDateTime.
    return digits.left(3).leftJustified(3, QLatin1Char('0')).toInt();
}

std::optional<QTimeZone> zoneOf(const QString& zone, const QString& separator) {
    if (zone == QLatin1String("Z"))
        return QTimeZone::utc();
    if (zone.isEmpty())
        return separator == QLatin1String(" ") ? std::optional<QTimeZone>(QTimeZone::utc()) : std::nullopt;
    QString digits = zone.mid(1);
    digits.remove(QLatin1Char(':'));
    const int seconds = (digits.left(2).toInt() * 60 + digits.mid(2, 2).toInt()) * 60;
    return QTimeZone(zone.startsWith(QLatin1Char('-')) ? -seconds : seconds);
}

} // namespace

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
    const QRegularExpressionMatch match = isoPattern().match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QTime time(match.captured(5).toInt(), match.captured(6).toInt(), match.captured(7).toInt(),
                     fractionToMilliseconds(match.captured(8)));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const std::optional<QTimeZone> zone = zoneOf(match.captured(9), match.captured(4));
    if (!zone)
        return QDateTime(date, time);
    return QDateTime(date, time, *zone).toLocalTime();
}

QString toIsoLocal(const QDateTime& dateTime) {
    return dateTime.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QString toIsoLocal(const QDate& date) { return toIsoLocal(QDateTime(date, QTime(0, 0))); }

QString formatDisplayDate(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

QString formatDisplayDateTime(const QDateTime& dateTime) {
    return dateTime.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

} // namespace vexlow
