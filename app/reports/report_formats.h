#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// How documents print values; every document goes through these so that one amount reads the same in all.
namespace vexlow::report_format {

// "£" + "#,##0.00"; a negative keeps its minus after the "£" (£-1,200.00).
QString money(double value);
// "#,##0.00" without the currency sign, for columns headed in pounds.
QString amount(double value);
// A percentage with one decimal: 25.04 -> "25.0".
QString percent(double value);
// "dd/MM/yyyy".
QString date(const QDate& value);

// What a missing value prints as.
QString missing();
QString orMissing(const std::optional<QString>& value);
QString orMissing(const std::optional<QDate>& value);
// The calendar date of a stored date-time.
QString orMissing(const std::optional<QDateTime>& value);
// money() of an amount that may not be had.
QString moneyOrMissing(const std::optional<double>& value);

// "1 active employee", "2 active employees": `singular` for exactly one, else `plural`.
QString counted(qint64 count, const QString& singular, const QString& plural);

} // namespace vexlow::report_format
