/*
 * Builds EmployeeDraft, the text form of an employee that the wizard edits, from three sources:
 * fixed starting values, company defaults, and a stored employee with its record and bonuses.
 * Numbers are turned into text with shortestDecimal so they match what a user would type.
 * draftOfStoredEmployee begins from the fixed values without defaults and then overwrites them
 * with what is stored. The import applies row values on top of these drafts.
 */
#include "core/employment/employee_drafts.h"

#include "core/utils/number_format.h"

namespace vexlow {
namespace {

using Text = EmployeeText;

// An absent value becomes an empty field.
QString optionalText(const std::optional<QString>& value) {
    return value.value_or(QString());
}

// Keeps only the date part, dropping any time of day.
std::optional<QDate> dateOf(const std::optional<QDateTime>& value) {
    return value ? std::optional<QDate>(value->date()) : std::nullopt;
}

// Overwrites every field the record backs, replacing the starting values for a stored employee.
void fillRecord(EmployeeDraft& draft, const EmploymentRecord& record) {
    draft.companyId = record.companyId;
    draft.text(Text::JobTitle) = record.jobTitle;
    draft.text(Text::Department) = optionalText(record.department);
    draft.payType = record.payType;
    draft.text(Text::PayRate) = shortestDecimal(record.payRate);
    draft.payPeriod = record.payPeriod;
    draft.text(Text::HoursPerWeek) = shortestDecimal(record.contractedHoursPerWeek);
    draft.text(Text::WorkingDays) = shortestDecimal(record.workingDaysPerWeek);
    draft.text(Text::RegularOvertimeHours) = shortestDecimal(record.regularOvertimeHoursPerWeek);
    // A record with no overtime multiplier shows "1.5" rather than an empty field.
    draft.overtimeMultiplier = record.overtimeRateMultiplier ? shortestDecimal(*record.overtimeRateMultiplier)
                                                             : QStringLiteral("1.5");
    // The pay version's effective date becomes the date that the current pay terms run from.
    draft.payEffectiveFrom = record.effectiveDate.date();
    draft.text(Text::HolidayEntitlement) = shortestDecimal(record.holidayEntitlement);
    draft.holidayCalcMethod = record.holidayCalcMethod;
    draft.text(Text::EmployerPension) = shortestDecimal(record.employerPensionPct);
    draft.pensionBasis = record.pensionBasis;
    draft.niExempt = record.isNiExempt;
    draft.apprentice = record.isApprentice;
    draft.text(Text::RecruitmentSource) = optionalText(record.recruitmentSource);
    draft.text(Text::RecruitmentCost) =
        record.recruitmentCost ? shortestDecimal(*record.recruitmentCost) : QString();
    draft.text(Text::UniformPpe) = shortestDecimal(record.uniformPpe);
    draft.text(Text::Training) = shortestDecimal(record.training);
    draft.text(Text::Tools) = shortestDecimal(record.tools);
    draft.text(Text::Travel) = shortestDecimal(record.travel);
    draft.text(Text::OtherOverhead) = shortestDecimal(record.otherOverhead);
    draft.text(Text::OtherNotes) = optionalText(record.otherOverheadNotes);
    draft.startDate = record.startDate.date();
    draft.lastDayOfEmployment = dateOf(record.endDate);
}

} // namespace

// Starting values for a brand new employee. Company defaults replace most of them, but
// RegularOvertimeHours and OtherOverhead stay "0" because applyCompanyDefaults does not set them.
EmployeeDraft draftForNewEmployee(const std::optional<CompanyDefaults>& defaults) {
    EmployeeDraft draft;
    draft.text(Text::HoursPerWeek) = QStringLiteral("40");
    draft.text(Text::WorkingDays) = QStringLiteral("5");
    draft.text(Text::RegularOvertimeHours) = QStringLiteral("0");
    draft.text(Text::HolidayEntitlement) = QStringLiteral("28");
    draft.text(Text::EmployerPension) = QStringLiteral("3");
    for (Text overhead : {Text::UniformPpe, Text::Training, Text::Tools, Text::Travel, Text::OtherOverhead})
        draft.text(overhead) = QStringLiteral("0");
    if (defaults)
        applyCompanyDefaults(draft, *defaults);
    return draft;
}

// Touches only hours, days, holiday, pension and overhead fields, so names, pay and dates already
// in the draft are kept.
void applyCompanyDefaults(EmployeeDraft& draft, const CompanyDefaults& defaults) {
    draft.text(Text::HoursPerWeek) = shortestDecimal(defaults.defaultWeeklyHours);
    draft.text(Text::WorkingDays) = shortestDecimal(defaults.defaultWorkingDaysPerWeek);
    draft.text(Text::HolidayEntitlement) = shortestDecimal(defaults.defaultHolidayEntitlement);
    draft.text(Text::EmployerPension) = shortestDecimal(defaults.defaultEmployerPensionPct);
    draft.text(Text::UniformPpe) = shortestDecimal(defaults.defaultUniformPpe);
    draft.text(Text::Training) = shortestDecimal(defaults.defaultTraining);
    draft.text(Text::Tools) = shortestDecimal(defaults.defaultTools);
    draft.text(Text::Travel) = shortestDecimal(defaults.defaultTravel);
    draft.holidayCalcMethod = defaults.defaultHolidayCalcMethod;
    draft.pensionBasis = defaults.defaultPensionBasis;
}

EmployeeDraft draftOfStoredEmployee(const Employee& employee, const std::optional<EmploymentRecord>& record,
                                    const QList<BonusLine>& bonuses) {
    // Passing nullopt keeps company defaults out of a stored draft. When there is no record, the
    // employment fields keep the fixed starting values.
    EmployeeDraft draft = draftForNewEmployee(std::nullopt);
    draft.text(Text::FirstName) = employee.firstName;
    draft.text(Text::LastName) = employee.lastName;
    draft.text(Text::PreferredName) = optionalText(employee.preferredName);
    draft.text(Text::EmployeeNumber) = optionalText(employee.employeeNumber);
    draft.text(Text::NiNumber) = optionalText(employee.niNumber);
    draft.text(Text::AddressLine1) = optionalText(employee.addressLine1);
    draft.text(Text::AddressLine2) = optionalText(employee.addressLine2);
    draft.text(Text::Town) = optionalText(employee.town);
    draft.text(Text::County) = optionalText(employee.county);
    draft.text(Text::Postcode) = optionalText(employee.postcode);
    draft.text(Text::Phone) = optionalText(employee.phone);
    draft.text(Text::Email) = optionalText(employee.email);
    draft.text(Text::EmergencyContactName) = optionalText(employee.emergencyContactName);
    draft.text(Text::EmergencyContactPhone) = optionalText(employee.emergencyContactPhone);
    draft.dateOfBirth = dateOf(employee.dateOfBirth);
    if (record)
        fillRecord(draft, *record);
    // Bonuses are rebuilt from the lines given, which may be empty for a record without an id.
    draft.bonuses = bonusEntriesOf(bonuses);
    return draft;
}

QList<BonusEntry> bonusEntriesOf(const QList<BonusLine>& lines) {
    QList<BonusEntry> entries;
    for (const BonusLine& line : lines) {
        // A fixed bonus shows its amount and any other type shows its percentage. A missing value
        // shows "0.00", always with two decimals.
        const std::optional<double> amount =
            line.bonusType == codes::kBonusFixed ? line.bonusAmount : line.bonusPercentage;
        entries.append({line.bonusType, QString::number(amount.value_or(0), 'f', 2), line.bonusFrequency});
    }
    return entries;
}

} // namespace vexlow
