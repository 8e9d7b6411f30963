/*
 * Builds the calculator's left column: a Reset and Save toolbar above a scroll area holding seven
 * field groups. Each text field and dropdown is recorded with a pointer to the CalculatorForm
 * member it edits. An edit writes the raw text into m_form, then re-runs refreshDependents to show
 * or hide rows and update the annual pay, then emits formEdited. setForm goes the other way and
 * pushes m_form into every recorded control. Bonus lines are built from m_form.bonuses and rebuilt
 * whenever that list changes. formGroups must create all bindings and tracked rows before setForm
 * or refreshDependents first runs.
 */
#include "features/calculator/calculator_form_column.h"

#include "core/utils/number_format.h"
#include "shared/controls/annual_pay_field.h"
#include "shared/controls/bonus_entry_row.h"
#include "shared/controls/field_group.h"
#include "shared/controls/form_row.h"
#include "shared/controls/keyboard_shortcuts.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/vx_checkbox.h"
#include "shared/controls/vx_currency_field.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// Passed to every FormRow, so labels in all groups share one column width.
constexpr int kLabelWidth = 150;
// Longest company name shown whole beside "Use company defaults".
constexpr int kCompanyCaptionLength = 13;

// A word-wrapped label with an object name and an inline style sheet, used for the company caption
// and the SSP note.
QLabel* note(const QString& text, const char* name, const QString& style) {
    auto* label = plainLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setStyleSheet(style);
    return label;
}

} // namespace

// Builds the groups first, then the layout. The final setForm(m_form) fills every control from the
// default form and sets the first row visibility and annual pay, which only works once formGroups
// has made the bindings.
CalculatorFormColumn::CalculatorFormColumn(const std::optional<QString>& companyName, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("calculator-form"));
    setFixedWidth(kWidth);
    auto* scroll = new QScrollArea;
    scroll->setFocusPolicy(Qt::NoFocus); // the controls inside take the focus, and scroll into view
    // The inner widget follows the viewport's width, and the horizontal bar is off, so the
    // fixed-width column never scrolls sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(formGroups(companyName));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar());
    // Stretch 1 gives the scroll area all the height under the toolbar.
    layout->addWidget(scroll, 1);
    setForm(m_form);
}

// A 20-character name becomes its first 13 characters plus "...", 16 in all. A name of exactly 13
// is kept whole.
QString CalculatorFormColumn::companyCaption(const std::optional<QString>& companyName) {
    if (!companyName)
        return QStringLiteral("No company selected");
    return companyName->size() > kCompanyCaptionLength
               ? companyName->left(kCompanyCaptionLength) + QStringLiteral("...")
               : *companyName;
}

// The rate goes through formatMoney, so 116.75 reads "£116.75/week".
QString CalculatorFormColumn::sspNote(double weeklyRate) {
    return QStringLiteral("SSP: lower of ") + formatMoney(weeklyRate) +
           QStringLiteral("/week or 80% of average weekly earnings. "
                          "Enter the appropriate daily amount; this is a cost estimate.");
}

// Rewrites the note label that formGroups created; it is only valid after construction.
void CalculatorFormColumn::showSspWeeklyRate(double weeklyRate) {
    m_sspNote->setText(sspNote(weeklyRate));
}

// The buttons only emit signals; the tab decides what Reset and Save do. Reset sits on the left
// and Save, after the stretch, on the right.
QWidget* CalculatorFormColumn::toolbar() {
    auto* reset = new ToolbarButton(
        QStringLiteral("Reset"), [this] { emit resetRequested(); }, icons::history());
    reset->setObjectName(QStringLiteral("calculator-reset"));
    // Kept in a member so setSaveEnabled can reach it; the save shortcut is bound to this same
    // button.
    m_save = new ToolbarButton(
        QStringLiteral("Save"), [this] { emit saveRequested(); }, icons::save(), true);
    m_save->setObjectName(QStringLiteral("calculator-save"));
    keyboard_shortcuts::bindButton(m_save, keyboard_shortcuts::save());
    auto* bar = new VxToolbar({reset});
    bar->addStretch();
    bar->addControl(m_save);
    return bar;
}

QWidget* CalculatorFormColumn::row(const QString& label, QWidget* control) {
    return new FormRow(label, control, false, kLabelWidth);
}

// Currency fields are VxCurrencyField, and the flag is stored so setForm can fill them through
// setStoredText instead of setText. The member pointer lets one lambda shape serve every field.
// The text is stored as typed; nothing here parses it.
VxTextField* CalculatorFormColumn::textField(const char* name, QString CalculatorForm::*member,
                                             bool currency) {
    VxTextField* field = currency ? new VxCurrencyField : new VxTextField;
    field->setObjectName(QLatin1String(name));
    m_texts.append({field, member, currency});
    // m_form is written before refreshDependents so visibility and annual pay read the new text.
    // formEdited comes last, once the column is consistent.
    connect(field, &VxTextField::edited, this, [this, member](const QString& text) {
        m_form.*member = text;
        refreshDependents();
        emit formEdited();
    });
    return field;
}

// Same pattern as textField. The chosen QVariant is stored through toString, so picking "1.5x (T &
// H)" stores "1.5" in overtimeMultiplier.
VxDropdown* CalculatorFormColumn::choice(const char* name, const QList<std::pair<QVariant, QString>>& items,
                                         QString CalculatorForm::*member) {
    auto* dropdown = new VxDropdown(items);
    dropdown->setObjectName(QLatin1String(name));
    m_choices.append({dropdown, member});
    connect(dropdown, &VxDropdown::valueChosen, this, [this, member](const QVariant& value) {
        m_form.*member = value.toString();
        refreshDependents();
        emit formEdited();
    });
    return dropdown;
}

// Rows whose visibility depends on the form are kept in members for refreshDependents. Each one is
// created before the group list that places it.
QWidget* CalculatorFormColumn::formGroups(const std::optional<QString>& companyName) {
    using Form = CalculatorForm;
    m_payPeriodRow =
        row(QStringLiteral("Pay period"), choice("pay-period",
                                                 {{codes::kPeriodWeekly, QStringLiteral("Weekly")},
                                                  {codes::kPeriodFortnightly, QStringLiteral("Fortnightly")},
                                                  {codes::kPeriodMonthly, QStringLiteral("Monthly")},
                                                  {codes::kPeriodAnnual, QStringLiteral("Annual")}},
                                                 &Form::payPeriod));
    m_multiplierRow = row(QStringLiteral("Overtime multiplier"),
                          choice("overtime-multiplier",
                                 {{QStringLiteral("1.0"), QStringLiteral("1.0x (flat)")},
                                  {QStringLiteral("1.25"), QStringLiteral("1.25x")},
                                  {QStringLiteral("1.5"), QStringLiteral("1.5x (T & H)")},
                                  {QStringLiteral("2.0"), QStringLiteral("2.0x (double)")}},
                                 &Form::overtimeMultiplier));
    // The rate field sits inside AnnualPayField, which refreshDependents feeds with
    // annualBasePay() after every edit.
    m_annualPay = new AnnualPayField(textField("pay-rate", &Form::rate, true));
    auto* pay = new FieldGroup(
        QStringLiteral("Pay"),
        {row(QStringLiteral("Pay type"), choice("pay-type",
                                                {{codes::kPayHourly, QStringLiteral("Hourly rate")},
                                                 {codes::kPaySalary, QStringLiteral("Salary")},
                                                 {codes::kPayDayRate, QStringLiteral("Day rate")},
                                                 {codes::kPayLumpSum, QStringLiteral("Lump sum")}},
                                                &Form::payType)),
         row(QStringLiteral("Rate (£)"), m_annualPay), m_payPeriodRow,
         row(QStringLiteral("Hours per week"), textField("hours-per-week", &Form::hoursPerWeek, false)),
         row(QStringLiteral("Working days/week"),
             textField("working-days", &Form::workingDaysPerWeek, false)),
         row(QStringLiteral("Overtime hrs/week"), textField("overtime-hours", &Form::overtimeHours, false)),
         m_multiplierRow});

    m_entitlementRow = row(QStringLiteral("Entitlement (days)"),
                           textField("holiday-entitlement", &Form::holidayEntitlement, false));
    auto* holiday =
        new FieldGroup(QStringLiteral("Holiday"),
                       {row(QStringLiteral("Calculation method"),
                            choice("holiday-method",
                                   {{codes::kHolidayFixedDays, QStringLiteral("Fixed days")},
                                    {codes::kHolidayPercentage, QStringLiteral("12.07% of earnings")}},
                                   &Form::holidayCalcMethod)),
                        m_entitlementRow});

    m_useDefaults = new VxCheckbox(false, QStringLiteral("Use company defaults"));
    m_useDefaults->setObjectName(QStringLiteral("use-company-defaults"));
    // Only ticking asks for the defaults; unticking emits nothing and leaves the typed values as
    // they are.
    connect(m_useDefaults, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked)
            emit defaultsRequested();
    });
    auto* company = note(companyCaption(companyName), "defaults-company",
                         QStringLiteral("color: #888888; font-style: italic;"));
    auto* defaultsRow = new QWidget;
    auto* defaultsLayout = new QHBoxLayout(defaultsRow);
    defaultsLayout->setContentsMargins(0, 0, 0, 0);
    defaultsLayout->addWidget(m_useDefaults);
    defaultsLayout->addWidget(company, 1);
    // Both pension threshold rows are tracked because they share one visibility condition.
    m_pensionLowerRow = row(QStringLiteral("Pension lower threshold (£)"),
                            textField("pension-lower", &Form::pensionLowerThreshold, true));
    m_pensionUpperRow = row(QStringLiteral("Pension upper threshold (£)"),
                            textField("pension-upper", &Form::pensionUpperThreshold, true));
    auto* statutory = new FieldGroup(
        QStringLiteral("Statutory Costs"),
        {defaultsRow,
         row(QStringLiteral("NI secondary threshold (£)"),
             textField("ni-threshold", &Form::niSecondaryThreshold, true)),
         row(QStringLiteral("Employer NI rate (%)"), textField("ni-rate", &Form::employerNiRate, false)),
         row(QStringLiteral("Employer pension (%)"),
             textField("pension-pct", &Form::employerPensionPct, false)),
         row(QStringLiteral("Pension basis"),
             choice("pension-basis",
                    {{codes::kPensionQualifying, QStringLiteral("Qualifying")},
                     {codes::kPensionTotal, QStringLiteral("Total earnings")}},
                    &Form::pensionBasis)),
         m_pensionLowerRow, m_pensionUpperRow});

    // Starts with a default CompanyDefaults' weekly rate until showSspWeeklyRate is called.
    m_sspNote = note(sspNote(CompanyDefaults{}.sspWeeklyRate), "ssp-note",
                     QStringLiteral("color: #444444; font-size: 10px;"));
    auto* sickness = new FieldGroup(
        QStringLiteral("Sickness (SSP)"),
        {row(QStringLiteral("Est. sick days/year"), textField("sick-days", &Form::sickDays, false)),
         row(QStringLiteral("SSP daily rate (£)"), textField("ssp-daily-rate", &Form::sspDailyRate, true)),
         m_sspNote});

    auto* productive = new FieldGroup(
        QStringLiteral("Productive Time"),
        {row(QStringLiteral("Bank holidays on top"),
             textField("bank-holiday-days", &Form::bankHolidayDays, false)),
         row(QStringLiteral("Expected sick days/year"),
             textField("expected-sick-days", &Form::expectedSickDays, false)),
         row(QStringLiteral("Training days/year"), textField("training-days", &Form::trainingDays, false)),
         row(QStringLiteral("Non-productive (%)"),
             textField("non-productive", &Form::nonProductivePct, false)),
         row(QStringLiteral("Target margin (%)"), textField("target-margin", &Form::targetMarginPct, false)),
         row(QStringLiteral("Overhead recovery (%)"),
             textField("overhead-recovery", &Form::overheadRecoveryPct, false))});

    // The group holds a single container. Its bonus lines come and go inside m_bonusRows, not as
    // rows of the group.
    auto* bonuses = new FieldGroup(QStringLiteral("Bonuses"), {bonusGroupContent()});

    auto* overheads = new FieldGroup(
        QStringLiteral("Overhead Costs (Annual)"),
        {row(QStringLiteral("Uniform / PPE (£)"), textField("uniform-ppe", &Form::uniformPpe, true)),
         row(QStringLiteral("Training (£)"), textField("training", &Form::training, true)),
         row(QStringLiteral("Tools / equipment (£)"), textField("tools", &Form::tools, true)),
         row(QStringLiteral("Recruitment cost (£)"), textField("recruitment", &Form::recruitment, true)),
         row(QStringLiteral("Travel / mileage (£)"), textField("travel", &Form::travel, true)),
         row(QStringLiteral("Other (£)"), textField("other-overhead", &Form::otherOverhead, true))});

    auto* groups = new QWidget;
    auto* layout = new QVBoxLayout(groups);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(10);
    for (QWidget* group : {pay, holiday, statutory, sickness, productive, bonuses, overheads})
        layout->addWidget(static_cast<QWidget*>(group));
    // The stretch keeps the groups at the top when they are shorter than the viewport.
    layout->addStretch(1);
    return groups;
}

QWidget* CalculatorFormColumn::bonusGroupContent() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // A nested layout above the add button, so rebuilt lines always stay above it.
    m_bonusRows = new QVBoxLayout;
    m_bonusRows->setSpacing(4);
    layout->addLayout(m_bonusRows);
    auto* add = new QPushButton(icons::add(), QStringLiteral("Add bonus line"));
    add->setObjectName(QStringLiteral("add-bonus-line"));
    AppTheme::setButtonKind(add, AppTheme::ButtonKind::Text);
    // A new line has no amount yet, so it costs nothing until one is typed.
    connect(add, &QPushButton::clicked, this, [this] {
        // Appends an empty entry and rebuilds every line. No formEdited is emitted here.
        m_form.bonuses.append(BonusEntry{});
        rebuildBonusRows();
    });
    layout->addWidget(add, 0, Qt::AlignLeft);
    return content;
}

// Empties the layout, then makes one framed BonusEntryRow per entry in m_form.bonuses.
void CalculatorFormColumn::rebuildBonusRows() {
    while (QLayoutItem* item = m_bonusRows->takeAt(0)) {
        // The row that asked for its own removal is still inside its click.
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
    for (qsizetype index = 0; index < m_form.bonuses.size(); ++index) {
        auto* frame = new QFrame;
        frame->setObjectName(QStringLiteral("bonus-line"));
        frame->setFrameShape(QFrame::Box);
        auto* frameLayout = new QVBoxLayout(frame);
        frameLayout->setContentsMargins(4, 4, 4, 4);
        auto* line = new BonusEntryRow(m_form.bonuses[index], BonusEntryRow::Density::Compact);
        frameLayout->addWidget(line);
        connect(line, &BonusEntryRow::changed, this, [this, index](const BonusEntry& entry) {
            // Writes the whole edited entry back in place. The list size does not change, so no
            // rebuild is needed.
            m_form.bonuses[index] = entry;
            emit formEdited();
        });
        connect(line, &BonusEntryRow::removeRequested, this, [this, index] {
            // Removes the entry, then rebuilds, which schedules deletion of the very line being
            // clicked, then reports the edit.
            m_form.bonuses.removeAt(index);
            rebuildBonusRows();
            emit formEdited();
        });
        m_bonusRows->addWidget(frame);
    }
}

// Copies the form, pushes each bound member into its field and each dropdown's selected value,
// then rebuilds the bonus lines and updates dependent rows.
void CalculatorFormColumn::setForm(const CalculatorForm& form) {
    m_form = form;
    for (const TextBinding& binding : m_texts) {
        if (binding.currency)
            static_cast<VxCurrencyField*>(binding.field)->setStoredText(m_form.*binding.member);
        else
            binding.field->setText(m_form.*binding.member);
    }
    for (const ChoiceBinding& binding : m_choices)
        binding.dropdown->setSelectedValue(m_form.*binding.member);
    rebuildBonusRows();
    refreshDependents();
}

bool CalculatorFormColumn::usesCompanyDefaults() const {
    return m_useDefaults->isChecked();
}

void CalculatorFormColumn::setUsesCompanyDefaults(bool uses) {
    // The blocker stops toggled, so setting the box here never emits defaultsRequested.
    const QSignalBlocker blocker(m_useDefaults);
    m_useDefaults->setChecked(uses);
}

void CalculatorFormColumn::setSaveEnabled(bool enabled) {
    m_save->setEnabled(enabled);
}

// Reads only m_form, so it reflects the last stored texts, whether they came from an edit or from
// setForm.
void CalculatorFormColumn::refreshDependents() {
    m_annualPay->setAnnualPay(m_form.annualBasePay());
    m_payPeriodRow->setVisible(m_form.showsPayPeriod());
    m_multiplierRow->setVisible(m_form.showsOvertimeMultiplier());
    m_entitlementRow->setVisible(m_form.showsHolidayEntitlement());
    m_pensionLowerRow->setVisible(m_form.showsPensionThresholds());
    m_pensionUpperRow->setVisible(m_form.showsPensionThresholds());
}

} // namespace vexlow
