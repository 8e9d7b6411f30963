#include "shared/controls/vx_currency_field.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace vexlow {
namespace {

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// "12,000.50" -> "12000.50". Only well-formed groups of three count; any other comma ends the amount.
QString withoutThousandsSeparators(const QString& text) {
    static const QRegularExpression grouped(QStringLiteral("^[0-9]{1,3}(?:,[0-9]{3})+(?![0-9])"));
    const QRegularExpressionMatch match = grouped.match(text);
    if (!match.hasMatch())
        return text;
    return match.captured().remove(QLatin1Char(',')) + text.mid(match.capturedEnd());
}

} // namespace

QString currencyInputPrefix(const QString& input) {
    const QString text = withoutThousandsSeparators(input);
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

void VxCurrencyField::setStoredText(const QString& text) {
    // The line edit runs its validator, which holds the input filter, on every text it is given.
    QLineEdit* edit = lineEdit();
    const QValidator* filter = edit->validator();
    edit->setValidator(nullptr);
    edit->setText(text);
    edit->setValidator(filter);
}

} // namespace vexlow
