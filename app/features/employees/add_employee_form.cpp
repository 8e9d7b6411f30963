/*
 * Holds one EmployeeDraft and checks it for the wizard. The constructor starts from a draft with
 * no company. loadDefaults then adjusts it in add mode, while populateFields replaces it in edit
 * mode. loadExistingBonuses sets only the bonuses, so it must come after populateFields, which
 * replaces the whole draft. snapshot flattens every value for dirty tracking. validateStep checks
 * the step being left on "Next →", and validateAll checks the whole draft and names the step to go
 * back to.
 */
#include "features/employees/add_employee_form.h"

#include "core/employment/employee_drafts.h"

#include "core/models/stored_codes.h"
#include "core/utils/number_format.h"

#include <algorithm>

namespace vexlow {
namespace {

using Text = EmployeeText;

// Texts that must read as a finite number of at least 0 once a company is chosen.
constexpr Text kNumberTexts[] = {Text::PayRate,
                                 Text::HoursPerWeek,
                                 Text::WorkingDays,
                                 Text::RegularOvertimeHours,
                                 Text::HolidayEntitlement,
                                 Text::EmployerPension,
                                 Text::UniformPpe,
                                 Text::Training,
                                 Text::Tools,
                                 Text::Travel,
                                 Text::OtherOverhead};

} // namespace

AddEmployeeForm::AddEmployeeForm() : m_draft(draftForNewEmployee(std::nullopt)) {}

void AddEmployeeForm::loadDefaults(const std::optional<CompanyDefaults>& defaults) {
    // Without defaults the draft keeps its built-in values.
    if (defaults)
        applyCompanyDefaults(m_draft, *defaults);
}

void AddEmployeeForm::populateFields(const Employee& employee,
                                     const std::optional<EmploymentRecord>& record) {
    // The whole draft is replaced, so any bonuses or defaults loaded before this call are lost.
    m_draft = draftOfStoredEmployee(employee, record, {});
}

void AddEmployeeForm::loadExistingBonuses(const QList<BonusLine>& lines) {
    m_draft.bonuses = bonusEntriesOf(lines);
}

QString AddEmployeeForm::snapshot() const {
    FormSnapshot values;
    values.addTexts(m_draft.texts)
        .add(m_draft.dateOfBirth)
        .add(m_draft.startDate)
        .add(m_draft.lastDayOfEmployment)
        .add(m_draft.payType)
        .add(m_draft.payPeriod)
        .add(m_draft.overtimeMultiplier)
        .add(m_draft.payEffectiveFrom)
        .add(m_draft.holidayCalcMethod)
        .add(m_draft.pensionBasis)
        .addFlag(m_draft.niExempt)
        .addFlag(m_draft.apprentice)
        .addFlag(m_draft.photoRemoved)
        .add(m_draft.companyId)
        .add(m_draft.pendingPhoto);
    // Each bonus adds its type, amount text and frequency, so adding, removing or reordering a
    // bonus changes the snapshot.
    for (const BonusEntry& line : m_draft.bonuses)
        values.add(QStringList{line.bonusType, line.amountText, line.bonusFrequency});
    return values.text();
}

QString AddEmployeeForm::fieldError(EmployeeText field, const QString& text) {
    switch (field) {
    case Text::FirstName:
    case Text::LastName:
    case Text::JobTitle:
        // Fields with no rule fall through to the default case and never get a message.
        return isBlank(text) ? QStringLiteral("Required") : QString();
    case Text::PayRate:
        // Blank pay gives "Required"; any other text that isPositive rejects gives "Must be > 0".
        if (isBlank(text))
            return QStringLiteral("Required");
        return isPositive(text) ? QString() : QStringLiteral("Must be > 0");
    default:
        return {};
    }
}

QList<EmployeeText> AddEmployeeForm::validatedFields(int step) {
    // Only the personal and employment steps have field rules. For every other step validateStep
    // checks no fields, and on those steps its date checks do not apply either.
    switch (step) {
    case PersonalStep:
        return {Text::FirstName, Text::LastName};
    case EmploymentStep:
        return {Text::JobTitle, Text::PayRate};
    default:
        return {};
    }
}

std::optional<QString> AddEmployeeForm::validateStep(int step) const {
    // The start date is checked first, so the next check dereferences the start date only when one
    // is present.
    if (step == PersonalStep && !m_draft.startDate)
        return QStringLiteral("Start date is required.");
    if (step == PersonalStep && m_draft.lastDayOfEmployment &&
        *m_draft.lastDayOfEmployment < *m_draft.startDate)
        return QStringLiteral("Last day of employment cannot be before the start date.");
    if (step == EmploymentStep && !m_draft.payEffectiveFrom)
        return QStringLiteral("Pay effective from date is required.");
    // Field messages come after the date checks, so a missing date is reported before a blank name
    // or pay rate.
    return fieldsNotice(m_draft, validatedFields(step), &fieldError);
}

std::optional<FormIssue> AddEmployeeForm::validateAll() const {
    if (isBlank(m_draft.text(Text::FirstName)) || isBlank(m_draft.text(Text::LastName)))
        return FormIssue{QStringLiteral("First and last name are required."), PersonalStep};
    // These are the same date rules as the personal step, given here as one message.
    if (!m_draft.startDate ||
        (m_draft.lastDayOfEmployment && *m_draft.lastDayOfEmployment < *m_draft.startDate))
        return FormIssue{QStringLiteral("Enter a valid employment start/end date."), PersonalStep};
    // Job title, pay and the number fields are checked at save only when a company is chosen.
    // Without one, a draft with a blank job title can still be saved.
    if (m_draft.companyId) {
        if (std::optional<FormIssue> issue = validateEmployment())
            return issue;
    }
    // The bonus check applies with or without a company. A line whose amount isPositive rejects,
    // such as a blank one, blocks the save and sends the user to the bonuses step.
    const bool emptyBonus = std::any_of(m_draft.bonuses.begin(), m_draft.bonuses.end(),
                                        [](const BonusEntry& line) { return !isPositive(line.amountText); });
    if (emptyBonus)
        return FormIssue{QStringLiteral("Enter a positive amount for each bonus, or remove the empty line."),
                         BonusesStep};
    return std::nullopt;
}

std::optional<FormIssue> AddEmployeeForm::validateEmployment() const {
    if (isBlank(m_draft.text(Text::JobTitle)) || !m_draft.payEffectiveFrom)
        return FormIssue{QStringLiteral("Job title and pay effective from date are required."),
                         EmploymentStep};
    const bool numbersValid =
        std::all_of(std::begin(kNumberTexts), std::end(kNumberTexts), [this](Text field) {
            const std::optional<double> value = parseEnteredNumber(m_draft.text(field));
            return value && *value >= 0;
        });
    // Working days that cannot be parsed count as 0 and are rejected. The value must be above 0
    // and at most 7, so 5 passes while 0 and 8 fail.
    const double workingDays = parseEnteredNumber(m_draft.text(Text::WorkingDays)).value_or(0);
    if (!numbersValid || !isPositive(m_draft.text(Text::PayRate)) || workingDays <= 0 || workingDays > 7)
        return FormIssue{
            QStringLiteral("Enter valid non-negative amounts, a positive pay rate and 1–7 working days."),
            EmploymentStep};
    return std::nullopt;
}

} // namespace vexlow
