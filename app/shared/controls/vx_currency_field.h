#pragma once

#include "shared/controls/vx_text_field.h"

namespace vexlow {

// The longest leading part of `text` that reads as an amount: digits, at most one decimal point and
// at most two decimals ("12.345" -> "12.34", "abc" -> "", ".5" -> ".5"). Thousands separators of a
// leading number are dropped first, so a pasted "12,000" reads as "12000".
QString currencyInputPrefix(const QString& text);

// Amount entry without a currency sign; hint "0.00".
class VxCurrencyField final : public VxTextField {
    Q_OBJECT

public:
    explicit VxCurrencyField(const QString& text = {}, QWidget* parent = nullptr);

    // Shows a stored amount exactly as it is, more decimals included, so that leaving the field alone
    // saves it unchanged; the input filter limits only what the user types or pastes.
    void setStoredText(const QString& text);
};

} // namespace vexlow
