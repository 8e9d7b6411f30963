/*
 * Helpers shared by the rates forms: they parse and check typed numbers, render stored values by
 * NumberFormat, build the editor for a NumberField, and write typed text back through the field's
 * pointer-to-member. Pound formats get a currency field and the others a plain text field. The
 * validator and applyTyped agree on blanks: the validator lets a blank through, and applyTyped
 * then stores the value of a default-constructed record.
 */
#include "features/settings/settings_form.h"

#include "core/utils/number_format.h"
#include "shared/controls/form_row.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/vx_currency_field.h"
#include "shared/theme/app_theme.h"

#include <QLabel>
#include <cmath>

namespace vexlow {
namespace {

constexpr int kLabelWidth = 200;

bool editsAsCurrency(NumberFormat format) {
    return format == NumberFormat::WholePounds || format == NumberFormat::Pounds;
}

} // namespace

// Text that does not parse, and values that parse but are not finite, both give the fallback;
// surrounding spaces are trimmed first, so " 2.5 " gives 2.5.
double parsedOr(const QString& text, double fallback) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

QString numberFieldError(const QString& text) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    // A blank field saves the default; anything else must be a number, or it would be saved as one silently.
    return trimmed.isEmpty() || (ok && std::isfinite(value)) ? QString() : QStringLiteral("Enter a number");
}

// Plain, Multiplier and Percent all use shortestDecimal and differ only in the suffix appended;
// the trailing return is reached only for a value outside the enum.
QString displayText(NumberFormat format, double value) {
    switch (format) {
    case NumberFormat::Plain:
        return shortestDecimal(value);
    case NumberFormat::Multiplier:
        return shortestDecimal(value) + QLatin1Char('x');
    case NumberFormat::Percent:
        return shortestDecimal(value) + QLatin1Char('%');
    case NumberFormat::WholePounds:
        return QStringLiteral("£") + groupedNumber(value, 0);
    case NumberFormat::Pounds:
        return formatMoney(value);
    }
    return {};
}

VxTextField* numberEditor(const NumberField& field, const CompanyDefaults& version) {
    // The starting text is the member that field.member points at, read from this version through
    // the pointer-to-member.
    const QString text = plainDecimal(version.*field.member);
    VxTextField* editor = nullptr;
    if (editsAsCurrency(field.format)) {
        // Stored amounts may carry more decimals than can be typed; an untouched field saves them as they
        // are.
        auto* currency = new VxCurrencyField;
        currency->setStoredText(text);
        editor = currency;
    } else {
        editor = new VxTextField(text);
        editor->setKeyboardHints(Qt::ImhFormattedNumbersOnly);
    }
    editor->setValidator(numberFieldError);
    editor->setObjectName(QStringLiteral("field-") + field.key);
    editor->setFieldWidth(kSettingsFieldWidth);
    return editor;
}

void applyTyped(CompanyDefaults& version, const NumberField& field, const QString& text) {
    // Built once; a blank or non-numeric entry takes the member's value from a default-constructed
    // record, not the version's previous value.
    static const CompanyDefaults fallback{};
    version.*field.member = parsedOr(text, fallback.*field.member);
}

QWidget* settingsRow(const QString& label, QWidget* control) {
    return new FormRow(label, control, false, kLabelWidth);
}

QLabel* valueLabel(const QString& key, const QString& text) {
    auto* label = plainLabel(text);
    label->setObjectName(QStringLiteral("value-") + key);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    AppTheme::setTextStyle(label, AppTheme::TextStyle::Body);
    return label;
}

QLabel* greyNote(const QString& text, bool wrap) {
    auto* label = plainLabel(text);
    label->setWordWrap(wrap);
    label->setStyleSheet(
        QStringLiteral("color: %1; font-size: 11px;").arg(AppTheme::cssColor(AppTheme::kHintGrey)));
    return label;
}

} // namespace vexlow
