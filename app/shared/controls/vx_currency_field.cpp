#include "shared/controls/vx_currency_field.h"

namespace vexlow {
namespace {

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString currencyInputPrefix(const QString& text) {
    qsizetype end = 0;
    while (end < text.size() && isAsciiDigit(text[end]))
        ++end;
    if (end < text.size() && text[end] == QLatin1Char('.')) {
        ++end;
        for (int decimals = 0; decimals < 2 && end < text.size() && isAsciiDigit(text[end]); ++decimals)
            ++end;
    }
    return text.left(end);
}

VxCurrencyField::VxCurrencyField(const QString& text, QWidget* parent)
    : VxTextField({}, QStringLiteral("0.00"), parent) {
    setKeyboardHints(Qt::ImhFormattedNumbersOnly);
    setInputFilter(currencyInputPrefix);
    setText(text);
}

} // namespace vexlow
