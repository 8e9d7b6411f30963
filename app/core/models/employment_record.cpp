/*
 * Converts employment records to and from rows; each record is one pay version of an employee at a
 * company. fromMap and fromCursor share readColumns, which requires the ids, pay terms, holiday
 * and pension settings, fixed overheads and the start, effective and creation dates. Department,
 * overtime multiplier, recruitment details, notes and end date may be absent. toMap writes every
 * column back except created_at and, unlike Company and Employee, adds no updated_at.
 */
#include "core/models/employment_record.h"

#include "core/models/row_reader.h"

namespace vexlow {

namespace {

// Shared by both sources so that a query row and a cursor row are read by the same rules.
EmploymentRecord readColumns(const rows::Source& row) {
    EmploymentRecord record;
    record.id = rows::optionalInteger(row, "id");
    record.employeeId = rows::requireInteger(row, "employee_id");
    record.companyId = rows::requireInteger(row, "company_id");
    record.jobTitle = rows::requireText(row, "job_title");
    record.department = rows::optionalText(row, "department");
    record.payType = rows::requireText(row, "pay_type");
    record.payRate = rows::requireNumber(row, "pay_rate");
    record.payPeriod = rows::requireText(row, "pay_period");
    record.contractedHoursPerWeek = rows::requireNumber(row, "contracted_hours_per_week");
    // Left absent rather than defaulted here, so callers can tell an unset multiplier from a
    // stored 1.5.
    record.overtimeRateMultiplier = rows::optionalNumber(row, "overtime_rate_multiplier");
    // value_or(0) turns an absent value into 0 hours, so the member is never optional and toMap
    // always writes a number back.
    record.regularOvertimeHoursPerWeek = rows::optionalNumber(row, "regular_overtime_hours_pw").value_or(0);
    record.holidayEntitlement = rows::requireNumber(row, "holiday_entitlement");
    record.holidayCalcMethod = rows::requireText(row, "holiday_calc_method");
    record.workingDaysPerWeek = rows::requireNumber(row, "working_days_per_week");
    record.employerPensionPct = rows::requireNumber(row, "employer_pension_pct");
    record.pensionBasis = rows::requireText(row, "pension_basis");
    record.isNiExempt = rows::readBool(row, "is_ni_exempt");
    record.isApprentice = rows::readBool(row, "is_apprentice");
    record.recruitmentSource = rows::optionalText(row, "recruitment_source");
    // Unlike the other overhead costs, recruitmentCost stays optional, so a record can hold no
    // recruitment cost at all rather than zero.
    record.recruitmentCost = rows::optionalNumber(row, "recruitment_cost");
    record.uniformPpe = rows::requireNumber(row, "uniform_ppe");
    record.training = rows::requireNumber(row, "training");
    record.tools = rows::requireNumber(row, "tools");
    record.travel = rows::requireNumber(row, "travel");
    record.otherOverhead = rows::requireNumber(row, "other_overhead");
    record.otherOverheadNotes = rows::optionalText(row, "other_overhead_notes");
    record.startDate = rows::requireDate(row, "start_date");
    // An absent end_date is kept as absent, not turned into an invalid date.
    record.endDate = rows::optionalDate(row, "end_date");
    record.effectiveDate = rows::requireDate(row, "effective_date");
    record.isCurrent = rows::readBool(row, "is_current");
    rows::requireDate(row, "created_at"); // validated only; the record does not keep it
    return record;
}

} // namespace

EmploymentRecord EmploymentRecord::fromMap(const Row& row) {
    return readColumns(row);
}

EmploymentRecord EmploymentRecord::fromCursor(const RowCursor& cursor) {
    return readColumns(cursor);
}

Row EmploymentRecord::toMap() const {
    // isCurrent is written exactly as held. Nothing here clears the flag on the employee's other
    // versions at the company, so saving a new current version needs that done separately.
    Row row{
        {QStringLiteral("employee_id"), employeeId},
        {QStringLiteral("company_id"), companyId},
        {QStringLiteral("job_title"), jobTitle},
        {QStringLiteral("department"), rows::stored(department)},
        {QStringLiteral("pay_type"), payType},
        {QStringLiteral("pay_rate"), payRate},
        {QStringLiteral("pay_period"), payPeriod},
        {QStringLiteral("contracted_hours_per_week"), contractedHoursPerWeek},
        {QStringLiteral("overtime_rate_multiplier"), rows::stored(overtimeRateMultiplier)},
        {QStringLiteral("regular_overtime_hours_pw"), regularOvertimeHoursPerWeek},
        {QStringLiteral("holiday_entitlement"), holidayEntitlement},
        {QStringLiteral("holiday_calc_method"), holidayCalcMethod},
        {QStringLiteral("working_days_per_week"), workingDaysPerWeek},
        {QStringLiteral("employer_pension_pct"), employerPensionPct},
        {QStringLiteral("pension_basis"), pensionBasis},
        {QStringLiteral("is_ni_exempt"), rows::stored(isNiExempt)},
        {QStringLiteral("is_apprentice"), rows::stored(isApprentice)},
        {QStringLiteral("recruitment_source"), rows::stored(recruitmentSource)},
        {QStringLiteral("recruitment_cost"), rows::stored(recruitmentCost)},
        {QStringLiteral("uniform_ppe"), uniformPpe},
        {QStringLiteral("training"), training},
        {QStringLiteral("tools"), tools},
        {QStringLiteral("travel"), travel},
        {QStringLiteral("other_overhead"), otherOverhead},
        {QStringLiteral("other_overhead_notes"), rows::stored(otherOverheadNotes)},
        {QStringLiteral("start_date"), rows::stored(startDate)},
        {QStringLiteral("end_date"), rows::stored(endDate)},
        {QStringLiteral("effective_date"), rows::stored(effectiveDate)},
        {QStringLiteral("is_current"), rows::stored(isCurrent)},
    };
    // Only the id is added; there is no updated_at for this table, and created_at stays out of the
    // row.
    rows::putId(row, id);
    return row;
}

} // namespace vexlow
