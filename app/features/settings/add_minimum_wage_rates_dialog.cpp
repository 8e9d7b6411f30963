/*
 * Builds the dialog that takes a new set of minimum wage rates: a date field and one currency
 * field for each row of kRateRows, each checked to hold a number above zero and, when a set
 * already exists, hinted with that set's figure. On the primary button, save validates every
 * field, copies the parsed figures into a MinimumWageRates through the rows' member pointers, and
 * passes the set to the store callback. A VexlowError from the store shows in the error line and
 * keeps the dialog open; otherwise the dialog is accepted.
 */
#include "features/settings/add_minimum_wage_rates_dialog.h"

#include "core/errors.h"
#include "core/minimum_wage/minimum_wage_check.h"
#include "core/utils/number_format.h"
#include "shared/controls/form_row.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/vx_currency_field.h"
#include "shared/controls/vx_date_field.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kWidth = 460;

// One rate of the form and the member of the set it fills.
struct RateRow {
    const char* name;
    const char* label;
    double MinimumWageRates::*member;
};

// The order of these rows is the order of m_rateFields, and save maps field i back to
// kRateRows[i].member, so a row added or moved here needs no other change.
constexpr RateRow kRateRows[] = {
    {"minimum-wage-adult", "21 and over (£/hr)", &MinimumWageRates::age21AndOver},
    {"minimum-wage-youth", "18 to 20 (£/hr)", &MinimumWageRates::age18To20},
    {"minimum-wage-under-18", "Under 18 (£/hr)", &MinimumWageRates::under18},
    {"minimum-wage-apprentice", "Apprentice (£/hr)", &MinimumWageRates::apprentice},
};

std::optional<double> parsed(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Each rate field's validator, where an empty string means valid: "0", "-1" and "abc" all get the
// message, and only a value above zero passes.
QString rateError(const QString& text) {
    const std::optional<double> value = parsed(text);
    return value && *value > 0 ? QString() : QStringLiteral("Enter the rate per hour");
}

} // namespace

AddMinimumWageRatesDialog::AddMinimumWageRatesDialog(const MinimumWageRateTable& rates, Store store,
                                                     QWidget* parent)
    : DialogFrame(QStringLiteral("Add Minimum Wage Rates"), Look::Banded, parent), m_store(std::move(store)) {
    setObjectName(QStringLiteral("add-minimum-wage-dialog"));
    setFixedWidth(kWidth);
    // The last set of the table is taken as the latest; with no sets there is none, and the form
    // shows no hints.
    const MinimumWageRates* latest = rates.sets().isEmpty() ? nullptr : &rates.sets().last();
    body()->addWidget(form(latest));
    body()->addWidget(errorLine());
    addButtons(QStringLiteral("Add Rates"));
    connect(this, &DialogFrame::primaryRequested, this, &AddMinimumWageRatesDialog::save);
}

QWidget* AddMinimumWageRatesDialog::form(const MinimumWageRates* latest) {
    // The date starts at comingApril of the latest set's date, or of today when there is no set.
    m_from =
        new VxDateField(minimum_wage::comingApril(latest ? latest->effectiveFrom : QDate::currentDate()));
    m_from->setObjectName(QStringLiteral("minimum-wage-from"));
    auto* note =
        plainLabel(QStringLiteral("Enter the rates as announced. Rates already entered stay as they "
                                  "are; rates entered again for the same date stand in their place."));
    note->setWordWrap(true);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(note);
    layout->addWidget(new FormRow(QStringLiteral("Applies from"), m_from, true));
    for (const RateRow& row : kRateRows) {
        auto* field = new VxCurrencyField;
        field->setObjectName(QLatin1String(row.name));
        if (latest)
            field->setHint(QStringLiteral("now ") + groupedNumber((*latest).*row.member));
        field->setValidator(rateError);
        m_rateFields.append(field);
        layout->addWidget(new FormRow(QString::fromUtf8(row.label), field, true));
    }
    return content;
}

void AddMinimumWageRatesDialog::save() {
    bool valid = true;
    for (VxCurrencyField* field : m_rateFields)
        valid = field->validate() && valid;
    if (!valid)
        return;
    MinimumWageRates rates;
    rates.effectiveFrom = m_from->date().value_or(QDate());
    for (qsizetype row = 0; row < m_rateFields.size(); ++row)
        rates.*kRateRows[row].member = parsed(m_rateFields[row]->text()).value_or(0);
    try {
        // Only VexlowError is caught: its message shows under the form and the dialog stays open
        // with the typed values.
        m_store(rates);
    } catch (const VexlowError& error) {
        showError(QStringLiteral("Error saving: ") + error.message());
        return;
    }
    accept();
}

} // namespace vexlow
