#include "features/employees/add_employee_form.h"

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

AddEmployeeForm::AddEmployeeForm() {
    m_draft.text(Text::HoursPerWeek) = QStringLiteral("40");
    m_draft.text(Text::WorkingDays) = QStringLiteral("5");
    m_draft.text(Text::RegularOvertimeHours) = QStringLiteral("0");
    m_draft.text(Text::HolidayEntitlement) = QStringLiteral("28");
    m_draft.text(Text::EmployerPension) = QStringLiteral("3");
    for (Text overhead : {Text::UniformPpe, Text::Training, Text::Tools, Text::Travel, Text::OtherOverhead})
        m_draft.text(overhead) = QStringLiteral("0");
}

void AddEmployeeForm::loadDefaults(const std::optional<CompanyDefaults>& defaults) {
    if (!defaults)
        return;
    m_draft.text(Text::HoursPerWeek) = shortestDecimal(defaults->defaultWeeklyHours);
    m_draft.text(Text::WorkingDays) = shortestDecimal(defaults->defaultWorkingDaysPerWeek);
    m_draft.text(Text::HolidayEntitlement) = shortestDecimal(defaults->defaultHolidayEntitlement);
    m_draft.text(Text::EmployerPension) = shortestDecimal(defaults->defaultEmployerPensionPct);
    m_draft.text(Text::UniformPpe) = shortestDecimal(defaults->defaultUniformPpe);
    m_draft.text(Text::Training) = shortestDecimal(defaults->defaultTraining);
    m_draft.text(Text::Tools) = shortestDecimal(defaults->defaultTools);
    m_draft.text(Text::Travel) = shortestDecimal(defaults->defaultTravel);
    m_draft.holidayCalcMethod = defaults->defaultHolidayCalcMethod;
    m_draft.pensionBasis = defaults->defaultPensionBasis;
}

void AddEmployeeForm::populateFields(const Employee& employee,
                                     const std::optional<EmploymentRecord>& record) {
    m_draft.text(Text::FirstName) = employee.firstName;
    m_draft.text(Text::LastName) = employee.lastName;
    m_draft.text(Text::PreferredName) = optionalText(employee.preferredName);
    m_draft.text(Text::EmployeeNumber) = optionalText(employee.employeeNumber);
    m_draft.text(Text::NiNumber) = optionalText(employee.niNumber);
    m_draft.text(Text::AddressLine1) = optionalText(employee.addressLine1);
    m_draft.text(Text::AddressLine2) = optionalText(employee.addressLine2);
    m_draft.text(Text::Town) = optionalText(employee.town);
    m_draft.text(Text::County) = optionalText(employee.county);
    m_draft.text(Text::Postcode) = optionalText(employee.postcode);
    m_draft.text(Text::Phone) = optionalText(employee.phone);
    m_draft.text(Text::Email) = optionalText(employee.email);
    m_draft.text(Text::EmergencyContactName) = optionalText(employee.emergencyContactName);
    m_draft.text(Text::EmergencyContactPhone) = optionalText(employee.emergencyContactPhone);
    m_draft.dateOfBirth = dateOf(employee.dateOfBirth);
    m_draft.companyId.reset();
    if (!record)
        return;

    m_draft.companyId = record->companyId;
    m_draft.text(Text::JobTitle) = record->jobTitle;
    m_draft.text(Text::Department) = optionalText(record->department);
    m_draft.payType = record->payType;
    m_draft.text(Text::PayRate) = shortestDecimal(record->payRate);
    m_draft.payPeriod = record->payPeriod;
    m_draft.text(Text::HoursPerWeek) = shortestDecimal(record->contractedHoursPerWeek);
    m_draft.text(Text::WorkingDays) = shortestDecimal(record->workingDaysPerWeek);
    m_draft.text(Text::RegularOvertimeHours) = shortestDecimal(record->regularOvertimeHoursPerWeek);
    m_draft.overtimeMultiplier = record->overtimeRateMultiplier
                                     ? shortestDecimal(*record->overtimeRateMultiplier)
                                     : QStringLiteral("1.5");
    m_draft.payEffectiveFrom = record->effectiveDate.date();
    m_draft.text(Text::HolidayEntitlement) = shortestDecimal(record->holidayEntitlement);
    m_draft.holidayCalcMethod = record->holidayCalcMethod;
    m_draft.text(Text::EmployerPension) = shortestDecimal(record->employerPensionPct);
    m_draft.pensionBasis = record->pensionBasis;
    m_draft.niExempt = record->isNiExempt;
    m_draft.apprentice = record->isApprentice;
    m_draft.text(Text::RecruitmentSource) = optionalText(record->recruitmentSource);
    m_draft.text(Text::RecruitmentCost) =
        record->recruitmentCost ? shortestDecimal(*record->recruitmentCost) : QString();
    m_draft.text(Text::UniformPpe) = shortestDecimal(record->uniformPpe);
    m_draft.text(Text::Training) = shortestDecimal(record->training);
    m_draft.text(Text::Tools) = shortestDecimal(record->tools);
    m_draft.text(Text::Travel) = shortestDecimal(record->travel);
    m_draft.text(Text::OtherOverhead) = shortestDecimal(record->otherOverhead);
    m_draft.text(Text::OtherNotes) = optionalText(record->otherOverheadNotes);
    m_draft.startDate = record->startDate.date();
    m_draft.lastDayOfEmployment = dateOf(record->endDate);
}

void AddEmployeeForm::loadExistingBonuses(const QList<BonusLine>& lines) {
    m_draft.bonuses.clear();
    for (const BonusLine& line : lines) {
        const std::optional<double> amount =
            line.bonusType == codes::kBonusFixed ? line.bonusAmount : line.bonusPercentage;
        m_draft.bonuses.append(
            {line.bonusType, QString::number(amount.value_or(0), 'f', 2), line.bonusFrequency});
    }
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
    for (const BonusEntry& line : m_draft.bonuses)
        values.add(QStringList{line.bonusType, line.amountText, line.bonusFrequency});
    return values.text();
}

QString AddEmployeeForm::fieldError(EmployeeText field, const QString& text) {
    switch (field) {
    case Text::FirstName:
    case Text::LastName:
    case Text::JobTitle:
        return isBlank(text) ? QStringLiteral("Required") : QString();
    case Text::PayRate:
        if (isBlank(text))
            return QStringLiteral("Required");
        return isPositive(text) ? QString() : QStringLiteral("Must be > 0");
    default:
        return {};
    }
}

QList<EmployeeText> AddEmployeeForm::validatedFields(int step) {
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
    if (step == PersonalStep && !m_draft.startDate)
        return QStringLiteral("Start date is required.");
    if (step == PersonalStep && m_draft.lastDayOfEmployment &&
        *m_draft.lastDayOfEmployment < *m_draft.startDate)
        return QStringLiteral("Last day of employment cannot be before the start date.");
    if (step == EmploymentStep && !m_draft.payEffectiveFrom)
        return QStringLiteral("Pay effective from date is required.");
    return fieldsNotice(m_draft, validatedFields(step), &fieldError);
}

std::optional<FormIssue> AddEmployeeForm::validateAll() const {
    if (isBlank(m_draft.text(Text::FirstName)) || isBlank(m_draft.text(Text::LastName)))
        return FormIssue{QStringLiteral("First and last name are required."), PersonalStep};
    if (!m_draft.startDate ||
        (m_draft.lastDayOfEmployment && *m_draft.lastDayOfEmployment < *m_draft.startDate))
        return FormIssue{QStringLiteral("Enter a valid employment start/end date."), PersonalStep};
    if (m_draft.companyId) {
        if (std::optional<FormIssue> issue = validateEmployment())
            return issue;
    }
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
    const double workingDays = parseEnteredNumber(m_draft.text(Text::WorkingDays)).value_or(0);
    if (!numbersValid || !isPositive(m_draft.text(Text::PayRate)) || workingDays <= 0 || workingDays > 7)
        return FormIssue{
            QStringLiteral("Enter valid non-negative amounts, a positive pay rate and 1–7 working days."),
            EmploymentStep};
    return std::nullopt;
}

} // namespace vexlow
