#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace vexlow {

// Reads every date form the application meets: "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss" (SQLite's UTC
// column defaults), and "T" forms with 0-6 fraction digits, with or without "Z" or a "+hh:mm" offset.
// Texts without a zone are local time except SQLite's space-separated form, which is UTC.
// Zoned texts are returned converted to local time. None for anything else.
std::optional<QDateTime> parseIsoDateTime(const QString& text);
// The local calendar date of the same texts. A text without a zone names its local date as written, so
// no local time is built for it: that looks up the time zone on every call, which showed in large lists.
std::optional<QDate> parseIsoCalendarDate(const QString& text);

// Local ISO-8601 text as the application writes it: "yyyy-MM-ddTHH:mm:ss.zzz".
QString toIsoLocal(const QDateTime& dateTime);
// The same text for midnight of a calendar date.
QString toIsoLocal(const QDate& date);

// Display forms: "dd/MM/yyyy" and "dd/MM/yyyy HH:mm".
QString formatDisplayDate(const QDate& date);
QString formatDisplayDateTime(const QDateTime& dateTime);

} // namespace vexlow
