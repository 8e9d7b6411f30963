#pragma once

#include "core/models/company_defaults.h"

#include <QString>

class QLabel;
class QWidget;

namespace vexlow {

class VxTextField;

// How a stored number reads in viewing mode and which field edits it.
enum class NumberFormat {
    Plain,       // 40.0, numeric field
    Multiplier,  // 1.5x, numeric field
    Percent,     // 15.0%, numeric field
    WholePounds, // £5,000, currency field
    Pounds,      // £123.25, currency field
};

// One numeric field of a rates tab and the member of the record it edits.
struct NumberField {
    QString key;
    QString label;
    NumberFormat format;
    double CompanyDefaults::*member;
};

// The decimal number `text` holds, or `fallback` when it is blank or holds none.
double parsedOr(const QString& text, double fallback);
// The message under a numeric field whose text is neither blank nor a number; empty when it is fine.
QString numberFieldError(const QString& text);

QString displayText(NumberFormat format, double value);
// The field for `field`, holding the value of `version` and validated with numberFieldError.
VxTextField* numberEditor(const NumberField& field, const CompanyDefaults& version);
// `version` with what `text` holds in `field`'s member, or the record's own default when it is blank.
void applyTyped(CompanyDefaults& version, const NumberField& field, const QString& text);

// Small building blocks of the rates forms.
QWidget* settingsRow(const QString& label, QWidget* control);
// Width of the fields of the rates tabs.
constexpr int kSettingsFieldWidth = 140;
QLabel* valueLabel(const QString& key, const QString& text);
QLabel* greyNote(const QString& text, bool wrap = true);

} // namespace vexlow
