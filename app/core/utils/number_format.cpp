/*
 * Turns doubles into text for the application's fields and reports. plainDecimal writes the
 * shortest digits that read back as the value, in fixed notation, using std::to_chars;
 * shortestDecimal and hoursFigure build on it. groupedNumber puts thousands commas into Qt's
 * fixed-decimal text, and formatMoney puts the pound sign in front of that.
 */
#include "core/utils/number_format.h"

#include <QRegularExpression>
#include <array>
#include <charconv>
#include <cmath>

namespace vexlow {

QString plainDecimal(double value) {
    // Fixed notation takes at most 327 characters (the smallest subnormal, negative).
    std::array<char, 400> buffer;
    // With chars_format::fixed and no precision, to_chars picks the shortest round-trip digits;
    // result.ptr marks the end of what it wrote.
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return QString::fromLatin1(buffer.data(), static_cast<qsizetype>(result.ptr - buffer.data()));
}

QString shortestDecimal(double value) {
    QString text = plainDecimal(value);
    // The finite check keeps "inf" and "nan" from gaining ".0".
    if (std::isfinite(value) && !text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

double roundedTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Adding 0.0 turns a negative zero into +0: with 2 places, -0.001 scales to -0.1, rounds to
    // -0.0, and comes back as 0.
    return std::round(value * scale) / scale + 0.0;
}

QString hoursFigure(double hours) {
    return shortestDecimal(roundedTo(hours, 2));
}

QString groupedNumber(double value, int decimals) {
    const QString fixed = QString::number(std::fabs(value), 'f', decimals);
    const qsizetype point = fixed.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? fixed : fixed.left(point);
    const QString fraction = point < 0 ? QString() : fixed.mid(point);
    // Commas go in from the right, so earlier positions stay valid: "1234567" gets one at 4, then
    // at 1, giving "1,234,567".
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char(','));
    // The minus shows only if a nonzero digit survives rounding, so -0.001 with 2 decimals gives
    // "0.00", not "-0.00".
    const bool negative = value < 0 && fixed.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return (negative ? QStringLiteral("-") : QString()) + whole + fraction;
}

QString formatMoney(double value) {
    return QStringLiteral("£") + groupedNumber(value, 2);
}

} // namespace vexlow
