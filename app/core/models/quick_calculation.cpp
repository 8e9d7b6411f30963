/*
 * Converts a saved quick-calculator estimate between a database row and a QuickCalculation.
 * fromMap starts from a default-built record and lets each present column overwrite its member, so
 * a missing or null column keeps the default set in the struct. toMap writes every member back as
 * a Row keyed by column name.
 */
#include "core/models/quick_calculation.h"

namespace vexlow {
namespace {

// A null or missing column leaves the member as it is, and so does a non-numeric value, which
// optionalNumber only logs as a warning. Example: hours_per_week absent keeps 40; the text "forty"
// logs a warning and keeps 40; the integer 37 becomes 37.0.
void readNumber(const rows::Source& row, const char* column, double& member) {
    member = rows::optionalNumber(row, column).value_or(member);
}

// Unlike readNumber, a non-null value that is not text makes optionalText throw ConversionError,
// so one text column of the wrong kind fails the whole row.
void readText(const rows::Source& row, const char* column, QString& member) {
    member = rows::optionalText(row, column).value_or(member);
}

} // namespace

QuickCalculation QuickCalculation::fromMap(const rows::Source& row) {
    QuickCalculation calculation;
    // No unreadable list is passed, so an id or company_id of the wrong kind only logs a warning
    // and reads as none; for companyId that leaves the estimate outside every company.
    calculation.id = rows::optionalInteger(row, "id");
    calculation.companyId = rows::optionalInteger(row, "company_id");
    readText(row, "label", calculation.label);
    readText(row, "description", calculation.description);
    readText(row, "pay_type", calculation.payType);
    readNumber(row, "pay_rate", calculation.payRate);
    readText(row, "pay_period", calculation.payPeriod);
    readNumber(row, "hours_per_week", calculation.hoursPerWeek);
    readNumber(row, "working_days_per_week", calculation.workingDaysPerWeek);
    readNumber(row, "overtime_rate_multiplier", calculation.overtimeRateMultiplier);
    readNumber(row, "overtime_hours_per_week", calculation.overtimeHoursPerWeek);
    readNumber(row, "holiday_entitlement", calculation.holidayEntitlement);
    readText(row, "holiday_calc_method", calculation.holidayCalcMethod);
    readNumber(row, "employer_pension_pct", calculation.employerPensionPct);
    readText(row, "pension_basis", calculation.pensionBasis);
    readNumber(row, "ni_secondary_threshold", calculation.niSecondaryThreshold);
    readNumber(row, "employer_ni_rate", calculation.employerNiRate);
    readNumber(row, "pension_lower_threshold", calculation.pensionLowerThreshold);
    readNumber(row, "pension_upper_threshold", calculation.pensionUpperThreshold);
    readNumber(row, "uniform_ppe", calculation.uniformPpe);
    readNumber(row, "training", calculation.training);
    readNumber(row, "tools", calculation.tools);
    readNumber(row, "recruitment", calculation.recruitment);
    readNumber(row, "travel", calculation.travel);
    readNumber(row, "other_overhead", calculation.otherOverhead);
    readNumber(row, "ssp_days", calculation.sspDays);
    readNumber(row, "ssp_daily_rate", calculation.sspDailyRate);
    // Kept as raw JSON text and not parsed here; null stays none.
    calculation.bonusLines = rows::optionalText(row, "bonus_lines");
    readNumber(row, "total_cost_weekly", calculation.totalCostWeekly);
    readNumber(row, "total_cost_monthly", calculation.totalCostMonthly);
    readNumber(row, "total_cost_annual", calculation.totalCostAnnual);
    // An unparseable created_at is logged and read as none rather than failing the load.
    calculation.createdAt = rows::optionalDate(row, "created_at");
    return calculation;
}

// No updated_at is written. companyId and createdAt go out as NULL when none, and createdAt
// otherwise as local ISO text.
Row QuickCalculation::toMap() const {
    Row row{
        {QStringLiteral("company_id"), rows::stored(companyId)},
        {QStringLiteral("label"), label},
        {QStringLiteral("description"), description},
        {QStringLiteral("pay_type"), payType},
        {QStringLiteral("pay_rate"), payRate},
        {QStringLiteral("pay_period"), payPeriod},
        {QStringLiteral("hours_per_week"), hoursPerWeek},
        {QStringLiteral("working_days_per_week"), workingDaysPerWeek},
        {QStringLiteral("overtime_rate_multiplier"), overtimeRateMultiplier},
        {QStringLiteral("overtime_hours_per_week"), overtimeHoursPerWeek},
        {QStringLiteral("holiday_entitlement"), holidayEntitlement},
        {QStringLiteral("holiday_calc_method"), holidayCalcMethod},
        {QStringLiteral("employer_pension_pct"), employerPensionPct},
        {QStringLiteral("pension_basis"), pensionBasis},
        {QStringLiteral("ni_secondary_threshold"), niSecondaryThreshold},
        {QStringLiteral("employer_ni_rate"), employerNiRate},
        {QStringLiteral("pension_lower_threshold"), pensionLowerThreshold},
        {QStringLiteral("pension_upper_threshold"), pensionUpperThreshold},
        {QStringLiteral("uniform_ppe"), uniformPpe},
        {QStringLiteral("training"), training},
        {QStringLiteral("tools"), tools},
        {QStringLiteral("recruitment"), recruitment},
        {QStringLiteral("travel"), travel},
        {QStringLiteral("other_overhead"), otherOverhead},
        {QStringLiteral("ssp_days"), sspDays},
        {QStringLiteral("ssp_daily_rate"), sspDailyRate},
        {QStringLiteral("bonus_lines"), rows::stored(bonusLines)},
        {QStringLiteral("total_cost_weekly"), totalCostWeekly},
        {QStringLiteral("total_cost_monthly"), totalCostMonthly},
        {QStringLiteral("total_cost_annual"), totalCostAnnual},
        {QStringLiteral("created_at"), rows::stored(createdAt)},
    };
    // id is added only when set, so a new estimate's row lets the database assign one.
    rows::putId(row, id);
    return row;
}

} // namespace vexlow
