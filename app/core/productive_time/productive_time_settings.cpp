/*
 * Maps one stored version of a company's productive-time settings to and from a database row. It
 * checks the values before they are stored and derives the allowances and charge-out terms that
 * the rate calculation uses. fromMap and toMap mirror each other apart from created_at. problem
 * guards what save may store, and sameValuesAs lets save skip a version identical to the one in
 * force.
 */
#include "core/productive_time/productive_time_settings.h"

#include "core/models/row_reader.h"

namespace vexlow {
namespace {

// This is the upper bound for each day count. The check is inclusive, so exactly 366 days passes.
constexpr double kDaysPerYear = 366;

} // namespace

ProductiveTimeSettings ProductiveTimeSettings::fromMap(const Row& row) {
    ProductiveTimeSettings settings;
    // The id is optional so that a version not yet inserted can round-trip. Every other column is
    // required except expected sick days.
    settings.id = rows::optionalInteger(row, "id");
    settings.companyId = rows::requireInteger(row, "company_id");
    settings.bankHolidayDays = rows::requireNumber(row, "bank_holiday_days");
    // A null here means there is no set figure, and allowances() later substitutes the caller's
    // average.
    settings.expectedSickDays = rows::optionalNumber(row, "expected_sick_days");
    settings.trainingDays = rows::requireNumber(row, "training_days");
    settings.nonProductivePct = rows::requireNumber(row, "non_productive_pct");
    settings.targetMarginPct = rows::requireNumber(row, "target_margin_pct");
    settings.overheadRecoveryPct = rows::requireNumber(row, "overhead_recovery_pct");
    settings.effectiveDate = rows::requireDate(row, "effective_date");
    return settings;
}

Row ProductiveTimeSettings::toMap() const {
    Row row{
        {QStringLiteral("company_id"), companyId},
        {QStringLiteral("bank_holiday_days"), bankHolidayDays},
        {QStringLiteral("expected_sick_days"), rows::stored(expectedSickDays)},
        {QStringLiteral("training_days"), trainingDays},
        {QStringLiteral("non_productive_pct"), nonProductivePct},
        {QStringLiteral("target_margin_pct"), targetMarginPct},
        {QStringLiteral("overhead_recovery_pct"), overheadRecoveryPct},
        {QStringLiteral("effective_date"), rows::stored(effectiveDate)},
    };
    // The id is added apart from the other columns because it may be absent.
    rows::putId(row, id);
    return row;
}

TimeAllowances ProductiveTimeSettings::allowances(double averageSickDays) const {
    // Unset expected sick days take the caller's average, e.g. a company average of 4.2 days gives
    // 4.2 sick days.
    return {bankHolidayDays, expectedSickDays.value_or(averageSickDays), trainingDays, nonProductivePct};
}

ChargeOutTerms ProductiveTimeSettings::chargeOutTerms() const {
    return {targetMarginPct, overheadRecoveryPct};
}

QString ProductiveTimeSettings::problem() const {
    // Unset sick days are checked as 0, so they always pass the range check.
    const auto outsideYear = [](double days) { return days < 0 || days > kDaysPerYear; };
    if (outsideYear(bankHolidayDays) || outsideYear(expectedSickDays.value_or(0)) ||
        outsideYear(trainingDays))
        return QStringLiteral("Bank holidays, sick days and training days must each be from 0 to 366 days.");
    if (nonProductivePct < 0 || nonProductivePct >= 100)
        return QStringLiteral("Non-productive time must be at least 0% and below 100%.");
    if (targetMarginPct < 0 || targetMarginPct >= 100)
        return QStringLiteral("The target margin must be at least 0% and below 100%: a margin of 100% or "
                              "more cannot be earned by any price.");
    if (overheadRecoveryPct < 0)
        return QStringLiteral("Overhead recovery cannot be below 0%.");
    return {};
}

// The id and effective date are left out, so a new version that only repeats the values in force
// counts as equal.
bool ProductiveTimeSettings::sameValuesAs(const ProductiveTimeSettings& other) const {
    return companyId == other.companyId && bankHolidayDays == other.bankHolidayDays &&
           expectedSickDays == other.expectedSickDays && trainingDays == other.trainingDays &&
           nonProductivePct == other.nonProductivePct && targetMarginPct == other.targetMarginPct &&
           overheadRecoveryPct == other.overheadRecoveryPct;
}

} // namespace vexlow
