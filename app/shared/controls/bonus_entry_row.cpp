/*
 * Builds one editable bonus line from a BonusEntry: a type dropdown, a currency amount field, a
 * frequency dropdown and a remove button, in one row. The row keeps its own copy of the entry in
 * m_entry. Each edit writes the one changed member into that copy and emits changed with the whole
 * entry. The remove button only emits removeRequested, leaving the removal to the owner. Compact
 * density narrows the three fields.
 */
#include "shared/controls/bonus_entry_row.h"

#include "core/models/stored_codes.h"
#include "shared/controls/vx_currency_field.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace vexlow {
namespace {

// Each item pairs the stored code with the label shown; the dropdown reports the code back through
// valueChosen.
const QList<VxDropdown::Item> kTypes{{codes::kBonusFixed, QStringLiteral("Fixed £")},
                                     {codes::kBonusPercentage, QStringLiteral("% salary")}};
const QList<VxDropdown::Item> kFrequencies{{codes::kBonusWeekly, QStringLiteral("Weekly")},
                                           {codes::kBonusFortnightly, QStringLiteral("Fortnightly")},
                                           {codes::kBonusMonthly, QStringLiteral("Monthly")},
                                           {codes::kBonusQuarterly, QStringLiteral("Quarterly")},
                                           {codes::kBonusSixMonthly, QStringLiteral("Six monthly")},
                                           {codes::kBonusAnnual, QStringLiteral("Annual")},
                                           {codes::kBonusOneOff, QStringLiteral("One-off")}};

constexpr int kRemoveIconSize = 14;

} // namespace

BonusEntryRow::BonusEntryRow(const BonusEntry& entry, Density density, QWidget* parent)
    : QWidget(parent), m_entry(entry) {
    const bool compact = density == Density::Compact;
    // Opens with the entry's stored type code selected.
    auto* type = new VxDropdown(kTypes, entry.bonusType);
    type->setObjectName(QStringLiteral("bonus-type"));
    type->setFixedWidth(compact ? 86 : 100);
    auto* amount = new VxCurrencyField(entry.amountText);
    amount->setObjectName(QStringLiteral("bonus-amount"));
    amount->setFieldWidth(compact ? 72 : 110);
    // Reads the text back from the field, so m_entry holds what the field shows rather than the
    // text passed in, should the two differ.
    m_entry.amountText = amount->text();
    auto* frequency = new VxDropdown(kFrequencies, entry.bonusFrequency);
    frequency->setObjectName(QStringLiteral("bonus-frequency"));
    frequency->setFixedWidth(compact ? 100 : 120);
    auto* remove = new QToolButton;
    remove->setObjectName(QStringLiteral("bonus-remove"));
    // The close glyph is white for dark bars; here it stands on the form's white.
    remove->setIcon(QIcon(icons::tinted(icons::close(), kRemoveIconSize, QColor(AppTheme::kSecondaryText))));
    remove->setToolTip(QStringLiteral("Remove"));
    remove->setAccessibleName(remove->toolTip());

    // The lambdas capture `this`, and their connections have the row as context, so they end when
    // the row is destroyed.
    connect(type, &VxDropdown::valueChosen, this, [this](const QVariant& value) {
        m_entry.bonusType = value.toString();
        emit changed(m_entry);
    });
    connect(amount, &VxTextField::edited, this, [this](const QString& text) {
        m_entry.amountText = text;
        emit changed(m_entry);
    });
    connect(frequency, &VxDropdown::valueChosen, this, [this](const QVariant& value) {
        m_entry.bonusFrequency = value.toString();
        emit changed(m_entry);
    });
    // Removing leaves m_entry unchanged; the owner decides what to do with the row.
    connect(remove, &QToolButton::clicked, this, &BonusEntryRow::removeRequested);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(type);
    layout->addWidget(amount);
    layout->addWidget(frequency);
    layout->addWidget(remove);
    // The trailing stretch keeps the controls packed on the left when the row is wider than they
    // need.
    layout->addStretch();
}

} // namespace vexlow
