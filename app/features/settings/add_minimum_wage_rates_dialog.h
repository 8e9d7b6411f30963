#pragma once

#include "core/minimum_wage/minimum_wage_rates.h"
#include "shared/controls/dialog_frame.h"

#include <functional>

namespace vexlow {

class VxCurrencyField;
class VxDateField;

// "Add rates from…": the date the next announced rates apply from (at first the 1 April after the latest
// set) and the four rates, each hinted with the rate it follows. The primary button hands the new set to
// `store`, which may refuse it by throwing: its message then shows in the dialog, which stays open with what
// was typed.
class AddMinimumWageRatesDialog final : public DialogFrame {
    Q_OBJECT

public:
    using Store = std::function<void(const MinimumWageRates&)>;

    AddMinimumWageRatesDialog(const MinimumWageRateTable& rates, Store store, QWidget* parent = nullptr);

    void save();

private:
    QWidget* form(const MinimumWageRates* latest);

    Store m_store;
    VxDateField* m_from = nullptr;
    QList<VxCurrencyField*> m_rateFields; // in the order of the form's rows
};

} // namespace vexlow
