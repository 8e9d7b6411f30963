/*
 * Builds the Employment step from groups for role, pay, holiday, pension and NI, and recruitment.
 * Each field is made by the binder, which ties it to a member of the draft. Choosing a pay type or
 * holiday method re-runs refreshVisibility. Editing the rate, hours, working days, pay type or
 * period re-runs refreshAnnualPay, which recalculates the annual figure from the draft. The
 * constructor runs both refreshes once after building the groups, so a prefilled draft starts in a
 * matching state.
 */
#include "features/employees/add_employee_step_employment.h"

#include "core/models/company.h"
#include "core/models/stored_codes.h"
#include "features/employees/add_employee_fields.h"
#include "shared/controls/annual_pay_field.h"
#include "shared/controls/field_group.h"
#include "shared/controls/form_row.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/vx_checkbox.h"
#include "shared/controls/vx_currency_field.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_text_field.h"
#include "shared/theme/app_theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vexlow {
namespace {

using Text = EmployeeText;
using Choices = EmployeeBinder::Choices;

// Each choice pairs the code written to the draft with the label shown in the dropdown.
const Choices kPayTypes{{codes::kPayHourly, QStringLiteral("Hourly rate")},
                        {codes::kPaySalary, QStringLiteral("Salary")},
                        {codes::kPayDayRate, QStringLiteral("Day rate")},
                        {codes::kPayLumpSum, QStringLiteral("Lump sum")}};
const Choices kPayPeriods{{codes::kPeriodWeekly, QStringLiteral("Weekly")},
                          {codes::kPeriodFortnightly, QStringLiteral("Fortnightly")},
                          {codes::kPeriodMonthly, QStringLiteral("Monthly")},
                          {codes::kPeriodAnnual, QStringLiteral("Annual")}};
// Multipliers are stored as text, and multiplierChoices shows them with an 'x' appended.
const QStringList kMultipliers{QStringLiteral("1.0"), QStringLiteral("1.25"), QStringLiteral("1.5"),
                               QStringLiteral("2.0")};
const Choices kHolidayMethods{{codes::kHolidayFixedDays, QStringLiteral("Fixed days")},
                              {codes::kHolidayPercentage, QStringLiteral("12.07% of pay")}};
const Choices kPensionBases{{codes::kPensionQualifying, QStringLiteral("Qual. earnings")},
                            {codes::kPensionTotal, QStringLiteral("Total earnings")}};

const QString kNiExemptHint = QStringLiteral(
    "Tick only for a full employer NI exemption, such as an employee under 16. State Pension age does not "
    "exempt the employer.");
const QString kUnder21Note = QStringLiteral(
    "Under 21: 0% employer NI up to £50,270 a year; 15% above (2026/27). Relief is automatic from date of "
    "birth; do not tick full exemption. Approved apprentices under 25 have the same relief: also tick "
    "Apprentice.");

// The four multipliers, plus a stored one outside them so that it shows and stays until changed.
Choices multiplierChoices(const QString& current) {
    Choices choices;
    // For a stored "1.75" the choices become 1.0x, 1.25x, 1.5x, 2.0x and 1.75x; a value already in
    // the list adds nothing.
    QStringList values = kMultipliers;
    if (!values.contains(current))
        values.append(current);
    for (const QString& value : values)
        choices.append({value, value + QLatin1Char('x')});
    return choices;
}

// Word-wrapped text in a theme style, used for the NI hint and the under-21 note.
QLabel* wrappedText(const QString& text, AppTheme::TextStyle style) {
    auto* label = plainLabel(text);
    label->setWordWrap(true);
    AppTheme::setTextStyle(label, style);
    return label;
}

} // namespace

AddEmployeeStepEmployment::AddEmployeeStepEmployment(EmployeeBinder& binder, const QList<Company>& companies,
                                                     QWidget* parent)
    : QWidget(parent), m_binder(binder) {
    // The under-21 note stands on its own between the pension group and the recruitment group,
    // coloured amber.
    auto* note = wrappedText(kUnder21Note, AppTheme::TextStyle::BodySmall);
    note->setObjectName(QStringLiteral("under21-note"));
    note->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(AppTheme::kAmber)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(roleGroup(companies));
    layout->addWidget(payGroup());
    layout->addWidget(holidayGroup());
    layout->addWidget(pensionGroup());
    layout->addWidget(note);
    layout->addWidget(recruitmentGroup());
    layout->addStretch();
    // Both refreshes need m_payPeriodRow, m_entitlementRow and m_annualPay, so they run only after
    // the group builders have set them.
    refreshVisibility();
    refreshAnnualPay();
}

QWidget* AddEmployeeStepEmployment::roleGroup(const QList<Company>& companies) {
    return new FieldGroup(QStringLiteral("Role"),
                          {new FormRow(QStringLiteral("Company"), companyDropdown(companies)),
                           new FormRow(QStringLiteral("Job title"), m_binder.text(Text::JobTitle), true),
                           new FormRow(QStringLiteral("Department"), m_binder.text(Text::Department))});
}

QWidget* AddEmployeeStepEmployment::payGroup() {
    EmployeeDraft& draft = m_binder.draft();
    VxDropdown* payType = m_binder.choice(&EmployeeDraft::payType, "pay_type", kPayTypes, codes::kPayHourly);
    connect(payType, &VxDropdown::valueChosen, this, &AddEmployeeStepEmployment::refreshVisibility);
    VxDropdown* payPeriod =
        m_binder.choice(&EmployeeDraft::payPeriod, "pay_period", kPayPeriods, codes::kPeriodMonthly);
    m_payPeriodRow = new FormRow(QStringLiteral("Pay period"), payPeriod);
    VxDropdown* multiplier =
        m_binder.choice(&EmployeeDraft::overtimeMultiplier, "overtime_multiplier",
                        multiplierChoices(draft.overtimeMultiplier), QStringLiteral("1.5"));
    VxCurrencyField* payRate = m_binder.currency(Text::PayRate);
    VxTextField* hours = m_binder.number(Text::HoursPerWeek);
    VxTextField* workingDays = m_binder.number(Text::WorkingDays);
    // The binder writes each change to the draft first, so the annual figure reads the new terms.
    for (VxTextField* term : {static_cast<VxTextField*>(payRate), hours, workingDays})
        connect(term, &VxTextField::edited, this, &AddEmployeeStepEmployment::refreshAnnualPay);
    for (VxDropdown* term : {payType, payPeriod})
        connect(term, &VxDropdown::valueChosen, this, &AddEmployeeStepEmployment::refreshAnnualPay);
    // The annual pay field wraps the rate field, so both appear in the single "Pay rate (£)" row.
    m_annualPay = new AnnualPayField(payRate);
    return new FieldGroup(
        QStringLiteral("Pay"),
        {new FormRow(QStringLiteral("Pay type"), payType),
         new FormRow(QStringLiteral("Pay rate (£)"), m_annualPay, true), m_payPeriodRow,
         new FormRow(QStringLiteral("Hours per week"), hours),
         new FormRow(QStringLiteral("Working days/week"), workingDays),
         new FormRow(QStringLiteral("Regular overtime hrs/week"),
                     m_binder.number(Text::RegularOvertimeHours)),
         new FormRow(QStringLiteral("Overtime multiplier"), multiplier),
         new FormRow(QStringLiteral("Pay effective from"),
                     m_binder.date(&EmployeeDraft::payEffectiveFrom, "pay_effective_from"), true)});
}

QWidget* AddEmployeeStepEmployment::holidayGroup() {
    VxDropdown* method = m_binder.choice(&EmployeeDraft::holidayCalcMethod, "holiday_method", kHolidayMethods,
                                         codes::kHolidayFixedDays);
    connect(method, &VxDropdown::valueChosen, this, &AddEmployeeStepEmployment::refreshVisibility);
    // The row is kept so refreshVisibility can hide it for any method other than fixed days.
    m_entitlementRow =
        new FormRow(QStringLiteral("Entitlement (days)"), m_binder.number(Text::HolidayEntitlement));
    return new FieldGroup(QStringLiteral("Holiday"),
                          {new FormRow(QStringLiteral("Calc method"), method), m_entitlementRow});
}

QWidget* AddEmployeeStepEmployment::pensionGroup() {
    VxDropdown* basis = m_binder.choice(&EmployeeDraft::pensionBasis, "pension_basis", kPensionBases,
                                        codes::kPensionQualifying);
    // NI exempt and Apprentice are separate draft flags; nothing here enforces the advice in the
    // hint or the under-21 note.
    VxCheckbox* niExempt = m_binder.flag(&EmployeeDraft::niExempt, "ni_exempt");
    VxCheckbox* apprentice = m_binder.flag(&EmployeeDraft::apprentice, "apprentice");

    // The NI checkbox and its hint are stacked in one widget so they share a single form row.
    auto* niControl = new QWidget;
    auto* niLayout = new QVBoxLayout(niControl);
    niLayout->setContentsMargins(0, 0, 0, 0);
    niLayout->setSpacing(2);
    niLayout->addWidget(niExempt);
    niLayout->addWidget(wrappedText(kNiExemptHint, AppTheme::TextStyle::Caption));
    return new FieldGroup(
        QStringLiteral("Pension & NI"),
        {new FormRow(QStringLiteral("Employer pension (%)"), m_binder.number(Text::EmployerPension)),
         new FormRow(QStringLiteral("Pension basis"), basis),
         new FormRow(QStringLiteral("Employer NI exempt"), niControl),
         new FormRow(QStringLiteral("Apprentice"), apprentice)});
}

// The recruitment source takes free text with an example placeholder, and the cost is a currency
// field; neither affects visibility or annual pay.
QWidget* AddEmployeeStepEmployment::recruitmentGroup() {
    return new FieldGroup(
        QStringLiteral("Recruitment"),
        {new FormRow(QStringLiteral("Source"),
                     m_binder.text(Text::RecruitmentSource, QStringLiteral("e.g. Agency name, direct"))),
         new FormRow(QStringLiteral("Cost (£)"), m_binder.currency(Text::RecruitmentCost))});
}

// The draft's company is selected before valueChosen is connected, so this initial selection does
// not write back to the draft or notify.
VxDropdown* AddEmployeeStepEmployment::companyDropdown(const QList<Company>& companies) {
    // An invalid QVariant marks "No Company"; a company without an id is listed with value 0.
    Choices choices{{QVariant(), QStringLiteral("No Company")}};
    for (const Company& company : companies)
        choices.append({QVariant::fromValue(company.id.value_or(0)), company.displayName()});
    const std::optional<qint64> current = m_binder.draft().companyId;
    auto* dropdown = new VxDropdown(choices);
    dropdown->setObjectName(QStringLiteral("employee-company"));
    // "No Company" has no value of its own, so it is selected by position.
    if (current)
        dropdown->setSelectedValue(QVariant::fromValue(*current));
    else
        dropdown->setCurrentIndex(0);
    // An invalid value, which comes from "No Company", clears companyId; any other value is stored
    // as a 64-bit id.
    connect(dropdown, &VxDropdown::valueChosen, this, [this](const QVariant& chosen) {
        m_binder.draft().companyId =
            chosen.isValid() ? std::optional<qint64>(chosen.toLongLong()) : std::nullopt;
        m_binder.notifyChanged();
    });
    return dropdown;
}

void AddEmployeeStepEmployment::refreshAnnualPay() {
    // The figure is recalculated from the whole draft each time, so it reflects whichever term
    // changed last.
    m_annualPay->setAnnualPay(EmployeeSaveService::annualBasePay(m_binder.draft()));
}

// Only the two rows whose relevance depends on a choice are toggled; all other rows stay visible.
void AddEmployeeStepEmployment::refreshVisibility() {
    const EmployeeDraft& draft = m_binder.draft();
    // For example, a draft with an hourly pay type hides the pay period row, and switching to
    // salary shows it again.
    m_payPeriodRow->setVisible(draft.payType == codes::kPaySalary);
    m_entitlementRow->setVisible(draft.holidayCalcMethod == codes::kHolidayFixedDays);
}

} // namespace vexlow
