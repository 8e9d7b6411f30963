#pragma once

#include "shared/controls/vx_text_field.h"

namespace vexlow {

// The longest leading part of `text` that reads as an amount: digits, at most one decimal point and
// at most two decimals ("12.345" -> "12.34", "abc" -> "", ".5" -> ".5").
QString currencyInputPrefix(const QString& text);

// Amount entry without a currency sign; hint "0.00".
class VxCurrencyField final : public VxTextField {
    Q_OBJECT

public:
    explicit VxCurrencyField(const QString& text = {}, QWidget* parent = nullptr);
};

} // namespace vexlow
