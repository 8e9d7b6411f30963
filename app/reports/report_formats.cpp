/*
 * Thin wrappers fix how every report prints money, plain amounts, percentages, dates and absent
 * values, delegating to the shared number and date formatters.
 */
#include "reports/report_formats.h"

#include "core/utils/date_time.h"
#include "core/utils/number_format.h"

namespace vexlow::report_format {

QString money(double value) {
    return formatMoney(value);
}

QString amount(double value) {
    return groupedNumber(value, 2);
}

QString percent(double value) {
    return groupedNumber(value, 1);
}

QString date(const QDate& value) {
    return formatDisplayDate(value);
}

QString missing() {
    return QStringLiteral("-");
}

QString orMissing(const std::optional<QString>& value) {
    // An empty string counts as missing too, so a blank stored field prints the dash.
    return value && !value->isEmpty() ? *value : missing();
}

QString orMissing(const std::optional<QDate>& value) {
    return value && value->isValid() ? date(*value) : missing();
}

QString orMissing(const std::optional<QDateTime>& value) {
    // Only the date part prints; the time of day is dropped.
    return value && value->isValid() ? date(value->date()) : missing();
}

QString moneyOrMissing(const std::optional<double>& value) {
    return value ? money(*value) : missing();
}

QString counted(qint64 count, const QString& singular, const QString& plural) {
    // No space is inserted, so the caller's words carry it: counted(2, " item", " items") gives "2
    // items", and zero takes the plural.
    return QString::number(count) + (count == 1 ? singular : plural);
}

} // namespace vexlow::report_format
