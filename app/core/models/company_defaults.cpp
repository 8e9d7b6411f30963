/*
 * Maps one `company_defaults` version to and from a database row. fromMap insists that every rate,
 * threshold and default cost is present, so a row missing any of them is refused rather than
 * filled from the member defaults; only id is optional. toMap writes the same columns back with no
 * timestamp. The two booleans and the effective date go through rows::stored to get their stored
 * form.
 */
#include "core/models/company_defaults.h"

#include "core/models/row_reader.h"

namespace vexlow {

CompanyDefaults CompanyDefaults::fromMap(const Row& row) {
    CompanyDefaults defaults;
    defaults.id = rows::optionalInteger(row, "id");
    defaults.companyId = rows::requireInteger(row, "company_id");
    defaults.defaultWeeklyHours = rows::requireNumber(row, "default_weekly_hours");
    defaults.defaultWorkingDaysPerWeek = rows::requireNumber(row, "default_working_days_per_week");
    defaults.defaultHolidayEntitlement = rows::requireNumber(row, "default_holiday_entitlement");
    // The three texts are taken as stored. Nothing here checks that they are among the codes in
    // stored_codes.h.
    defaults.defaultHolidayCalcMethod = rows::requireText(row, "default_holiday_calc_method");
    defaults.defaultPayPeriod = rows::requireText(row, "default_pay_period");
    defaults.defaultPensionBasis = rows::requireText(row, "default_pension_basis");
    defaults.defaultEmployerPensionPct = rows::requireNumber(row, "default_employer_pension_pct");
    defaults.pensionLowerThreshold = rows::requireNumber(row, "pension_lower_threshold");
    defaults.pensionUpperThreshold = rows::requireNumber(row, "pension_upper_threshold");
    defaults.niSecondaryThreshold = rows::requireNumber(row, "ni_secondary_threshold");
    defaults.employerNiRate = rows::requireNumber(row, "employer_ni_rate");
    // The booleans go through readBool instead of a require check, so readBool alone decides how a
    // missing or odd flag reads.
    defaults.employmentAllowanceEnabled = rows::readBool(row, "employment_allowance_enabled");
    defaults.employmentAllowanceAmount = rows::requireNumber(row, "employment_allowance_amount");
    defaults.sspWeeklyRate = rows::requireNumber(row, "ssp_weekly_rate");
    defaults.apprenticeshipLevyEnabled = rows::readBool(row, "apprenticeship_levy_enabled");
    defaults.defaultOvertimeMultiplier = rows::requireNumber(row, "default_overtime_multiplier");
    defaults.defaultUniformPpe = rows::requireNumber(row, "default_uniform_ppe");
    defaults.defaultTraining = rows::requireNumber(row, "default_training");
    defaults.defaultTools = rows::requireNumber(row, "default_tools");
    defaults.defaultRecruitment = rows::requireNumber(row, "default_recruitment");
    defaults.defaultTravel = rows::requireNumber(row, "default_travel");
    // effective_date is required because it orders the versions: a row without it could not be
    // placed among the company's other versions, and the version with the greatest date is the one
    // in force.
    defaults.effectiveDate = rows::requireDate(row, "effective_date");
    return defaults;
}

Row CompanyDefaults::toMap() const {
    // Unlike the booleans and the date, the numbers and texts go into the row directly, with no
    // conversion.
    Row row{
        {QStringLiteral("company_id"), companyId},
        {QStringLiteral("default_weekly_hours"), defaultWeeklyHours},
        {QStringLiteral("default_working_days_per_week"), defaultWorkingDaysPerWeek},
        {QStringLiteral("default_holiday_entitlement"), defaultHolidayEntitlement},
        {QStringLiteral("default_holiday_calc_method"), defaultHolidayCalcMethod},
        {QStringLiteral("default_pay_period"), defaultPayPeriod},
        {QStringLiteral("default_pension_basis"), defaultPensionBasis},
        {QStringLiteral("default_employer_pension_pct"), defaultEmployerPensionPct},
        {QStringLiteral("pension_lower_threshold"), pensionLowerThreshold},
        {QStringLiteral("pension_upper_threshold"), pensionUpperThreshold},
        {QStringLiteral("ni_secondary_threshold"), niSecondaryThreshold},
        {QStringLiteral("employer_ni_rate"), employerNiRate},
        {QStringLiteral("employment_allowance_enabled"), rows::stored(employmentAllowanceEnabled)},
        {QStringLiteral("employment_allowance_amount"), employmentAllowanceAmount},
        {QStringLiteral("ssp_weekly_rate"), sspWeeklyRate},
        {QStringLiteral("apprenticeship_levy_enabled"), rows::stored(apprenticeshipLevyEnabled)},
        {QStringLiteral("default_overtime_multiplier"), defaultOvertimeMultiplier},
        {QStringLiteral("default_uniform_ppe"), defaultUniformPpe},
        {QStringLiteral("default_training"), defaultTraining},
        {QStringLiteral("default_tools"), defaultTools},
        {QStringLiteral("default_recruitment"), defaultRecruitment},
        {QStringLiteral("default_travel"), defaultTravel},
        {QStringLiteral("effective_date"), rows::stored(effectiveDate)},
    };
    // There is no putUpdatedAtNow here, unlike Company and Employee, because this table has no
    // updated_at column.
    rows::putId(row, id);
    return row;
}

} // namespace vexlow
