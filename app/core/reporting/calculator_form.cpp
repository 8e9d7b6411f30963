/*
 * Holds the quick calculator's fields as the text the user typed and turns them into engine
 * inputs, results, saved calculations and printed summaries. costInputs is the parse step: each
 * number goes through numberOr with a fallback, and workingTime, evaluate, annualBasePay and
 * toSaved build on it. Other members fill fields from company defaults, productive-time settings,
 * another form or a saved calculation, each writing only its own group of fields. Bonus lines
 * travel to and from storage as a JSON array.
 */
#include "core/reporting/calculator_form.h"

#include "core/errors.h"
#include "core/utils/number_format.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace vexlow {
namespace {

// These are the fallbacks for a field that is empty or cannot be read as a number. An explicit
// zero is kept as zero.
constexpr double kFallbackHours = 40;
constexpr double kFallbackWorkingDays = 5;
constexpr double kFallbackMultiplier = 1.5;
constexpr double kFallbackEntitlement = 28;
constexpr double kFallbackNiThreshold = 5000;
constexpr double kFallbackNiRate = 15;
constexpr double kFallbackPensionPct = 3;
constexpr double kFallbackPensionLower = 6240;
constexpr double kFallbackPensionUpper = 50270;
// An emptied daily rate reads as this, not as the form's initial rate.
constexpr double kFallbackSspDailyRate = 23.35;
// A weekly SSP rate is split over five days: 116.75 a week gives 23.35 a day.
constexpr int kSspWorkingDays = 5;
constexpr double kFallbackTargetMargin = 20;

// Text that parseEnteredNumber cannot read counts as absent and takes the fallback.
double numberOr(const QString& text, double fallback) {
    return parseEnteredNumber(text).value_or(fallback);
}

QList<BonusLine> bonusLinesOf(const QList<BonusEntry>& entries) {
    QList<BonusLine> lines;
    for (const BonusEntry& entry : entries) {
        BonusLine line;
        line.bonusType = entry.bonusType;
        line.bonusFrequency = entry.bonusFrequency;
        // The engine reads the amount or the percentage after the type; the form has one field for both.
        line.bonusAmount = parseEnteredNumber(entry.amountText);
        // Both fields get the same parsed value, which is absent when the text cannot be read.
        line.bonusPercentage = line.bonusAmount;
        lines.append(line);
    }
    return lines;
}

// ordered_json keeps the keys in the order type, frequency, amount. An unreadable amount is
// written as null, not dropped, so bonusEntriesOf reads it back as empty text.
QString bonusLinesJson(const QList<BonusEntry>& entries) {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const BonusEntry& entry : entries) {
        const std::optional<double> amount = parseEnteredNumber(entry.amountText);
        lines.push_back({{"type", entry.bonusType.toStdString()},
                         {"frequency", entry.bonusFrequency.toStdString()},
                         {"amount", amount ? nlohmann::ordered_json(*amount) : nlohmann::ordered_json()}});
    }
    return QString::fromStdString(lines.dump());
}

QString jsonText(const nlohmann::ordered_json& object, const char* key, const QString& missing) {
    const auto found = object.find(key);
    // A missing key and a JSON null both give the fallback.
    if (found == object.end() || found->is_null())
        return missing;
    if (found->is_number())
        return shortestDecimal(found->get<double>());
    // Booleans, arrays and objects also give the fallback.
    return found->is_string() ? QString::fromStdString(found->get<std::string>()) : missing;
}

QList<BonusEntry> bonusEntriesOf(const std::optional<QString>& json) {
    QList<BonusEntry> entries;
    if (!json || json->isEmpty())
        return entries;
    // With exceptions turned off, bad JSON yields a discarded value, which is not an array, so the
    // function returns no lines instead of throwing.
    const nlohmann::ordered_json lines = nlohmann::ordered_json::parse(json->toStdString(), nullptr, false);
    if (!lines.is_array())
        return entries; // not valid JSON, or not a list of lines: no bonus lines
    for (const nlohmann::ordered_json& line : lines) {
        if (!line.is_object())
            continue;
        // A line without a type or frequency gets fixed and annual. A line without an amount gets
        // empty text, which later parses as absent.
        entries.append({jsonText(line, "type", codes::kBonusFixed), jsonText(line, "amount", {}),
                        jsonText(line, "frequency", codes::kBonusAnnual)});
    }
    return entries;
}

} // namespace

QString sspDailyRateText(double weeklyRate) {
    return QString::number(weeklyRate / kSspWorkingDays, 'f', 2);
}

// Fixed-days entitlements read as days and any other method as a percentage: "28 days", "12.07%".
QString holidayText(const QString& entitlement, const QString& method) {
    return entitlement + (method == codes::kHolidayFixedDays ? QStringLiteral(" days") : QStringLiteral("%"));
}

QString pensionText(const QString& percentage, const QString& basis) {
    return percentage + QStringLiteral("% (") + basis + QStringLiteral(")");
}

bool CalculatorForm::showsPayPeriod() const {
    return payType == codes::kPaySalary;
}

bool CalculatorForm::showsOvertimeMultiplier() const {
    // Empty or unreadable overtime hours count as 0, which hides the multiplier.
    return numberOr(overtimeHours, 0) > 0;
}

bool CalculatorForm::showsHolidayEntitlement() const {
    return holidayCalcMethod == codes::kHolidayFixedDays;
}

bool CalculatorForm::showsPensionThresholds() const {
    return pensionBasis == codes::kPensionQualifying;
}

double CalculatorForm::payRate() const {
    return numberOr(rate, 0);
}

LabourCostInputs CalculatorForm::costInputs() const {
    LabourCostInputs in;
    in.holidayCalcMethod = holidayCalcMethod;
    in.payPeriod = payPeriod;
    in.payType = payType;
    in.pensionBasis = pensionBasis;
    in.employerNiRate = numberOr(employerNiRate, kFallbackNiRate);
    in.employerPensionPct = numberOr(employerPensionPct, kFallbackPensionPct);
    in.holidayEntitlement = numberOr(holidayEntitlement, kFallbackEntitlement);
    in.contractedHoursPerWeek = numberOr(hoursPerWeek, kFallbackHours);
    in.niSecondaryThreshold = numberOr(niSecondaryThreshold, kFallbackNiThreshold);
    in.otherOverhead = numberOr(otherOverhead, 0);
    in.payRate = payRate();
    in.pensionLowerThreshold = numberOr(pensionLowerThreshold, kFallbackPensionLower);
    in.pensionUpperThreshold = numberOr(pensionUpperThreshold, kFallbackPensionUpper);
    in.tools = numberOr(tools, 0);
    in.training = numberOr(training, 0);
    in.travel = numberOr(travel, 0);
    in.uniformPpe = numberOr(uniformPpe, 0);
    in.workingDaysPerWeek = numberOr(workingDaysPerWeek, kFallbackWorkingDays);
    in.overtimeRateMultiplier = numberOr(overtimeMultiplier, kFallbackMultiplier);
    in.overtimeHoursPerWeek = numberOr(overtimeHours, 0);
    in.bonusLines = bonusLinesOf(bonuses);
    in.recruitment = numberOr(recruitment, 0);
    // SSP cost is sick days times the daily rate, so 5 days at 23.35 gives 116.75. Empty sick days
    // give 0 whatever the rate.
    in.sspCost = numberOr(sickDays, 0) * numberOr(sspDailyRate, kFallbackSspDailyRate);
    return in;
}

WorkingTime CalculatorForm::workingTime() const {
    const LabourCostInputs in = costInputs();
    // As for an employee: overtime hours are paid hours where the engine pays for them.
    return {in.contractedHoursPerWeek, in.payType == codes::kPayHourly ? in.overtimeHoursPerWeek : 0,
            in.workingDaysPerWeek, in.holidayCalcMethod, in.holidayEntitlement};
}

// Empty productive-time fields read as 0, except the margin, which falls back to 20 %. Sick days
// are never marked as a company average here.
ProductiveRateBasis CalculatorForm::productiveBasis() const {
    return {{numberOr(bankHolidayDays, 0), numberOr(expectedSickDays, 0), numberOr(trainingDays, 0),
             numberOr(nonProductivePct, 0)},
            {numberOr(targetMarginPct, kFallbackTargetMargin), numberOr(overheadRecoveryPct, 0)},
            false};
}

std::optional<double> CalculatorForm::annualBasePay() const {
    // Without a rate there is no base pay to report.
    if (!hasRate())
        return std::nullopt;
    return LabourCostCalculator::annualBasePay(costInputs());
}

CalculatorForm::Result CalculatorForm::evaluate() const {
    // Without a rate the Result is default-constructed, holding neither figures nor an error
    // message.
    if (!hasRate())
        return {};
    const LabourCostInputs in = costInputs();
    // Fixed-days holiday divides by the working days: none would cost an infinite holiday.
    if (in.holidayCalcMethod != codes::kHolidayPercentage && in.workingDaysPerWeek <= 0)
        return {std::nullopt, QStringLiteral("Working days/week must be more than 0"), std::nullopt, {}};
    // Only InvalidArgumentError is turned into a message; any other exception leaves evaluate.
    try {
        const LabourCostBreakdown annual = LabourCostCalculator::calculate(in);
        const ProductiveRateBasis basis = productiveBasis();
        // Productive hours are built from the same parsed inputs as the breakdown, so the
        // charge-out rate spreads the annual total shown.
        return {
            annual,
            {},
            productiveRate(annual.totalCost(), productiveHours(workingTime(), basis.allowances), basis.terms),
            basis};
    } catch (const InvalidArgumentError& error) {
        return {std::nullopt, error.message(), std::nullopt, {}};
    }
}

// Company defaults overwrite the working-pattern, holiday, NI, pension, SSP rate and cost fields.
// Pay type, rate, pay period, overtime, bonuses, sick days and other overhead keep what was typed.
void CalculatorForm::applyDefaults(const CompanyDefaults& defaults) {
    hoursPerWeek = shortestDecimal(defaults.defaultWeeklyHours);
    workingDaysPerWeek = shortestDecimal(defaults.defaultWorkingDaysPerWeek);
    holidayCalcMethod = defaults.defaultHolidayCalcMethod;
    holidayEntitlement = shortestDecimal(defaults.defaultHolidayEntitlement);
    niSecondaryThreshold = shortestDecimal(defaults.niSecondaryThreshold);
    employerNiRate = shortestDecimal(defaults.employerNiRate);
    employerPensionPct = shortestDecimal(defaults.defaultEmployerPensionPct);
    pensionBasis = defaults.defaultPensionBasis;
    pensionLowerThreshold = shortestDecimal(defaults.pensionLowerThreshold);
    pensionUpperThreshold = shortestDecimal(defaults.pensionUpperThreshold);
    sspDailyRate = sspDailyRateText(defaults.sspWeeklyRate);
    uniformPpe = shortestDecimal(defaults.defaultUniformPpe);
    training = shortestDecimal(defaults.defaultTraining);
    tools = shortestDecimal(defaults.defaultTools);
    recruitment = shortestDecimal(defaults.defaultRecruitment);
    travel = shortestDecimal(defaults.defaultTravel);
}

void CalculatorForm::applyProductiveTime(const CompanyProductiveTime& productiveTime) {
    const TimeAllowances allowances = productiveTime.allowances();
    bankHolidayDays = shortestDecimal(allowances.bankHolidayDays);
    // Sick days are rounded to one decimal before they are written, so an average of 4.37 shows as
    // 4.4. The other values are written unrounded.
    expectedSickDays = shortestDecimal(std::round(allowances.sickDays * 10) / 10);
    trainingDays = shortestDecimal(allowances.trainingDays);
    nonProductivePct = shortestDecimal(allowances.nonProductivePct);
    targetMarginPct = shortestDecimal(productiveTime.settings.targetMarginPct);
    overheadRecoveryPct = shortestDecimal(productiveTime.settings.overheadRecoveryPct);
}

// Copies only the six productive-time texts and leaves this form's pay fields as they are.
void CalculatorForm::takeProductiveTime(const CalculatorForm& other) {
    bankHolidayDays = other.bankHolidayDays;
    expectedSickDays = other.expectedSickDays;
    trainingDays = other.trainingDays;
    nonProductivePct = other.nonProductivePct;
    targetMarginPct = other.targetMarginPct;
    overheadRecoveryPct = other.overheadRecoveryPct;
}

// Clears only the rate, overtime hours and bonuses. Company-derived fields and costs stay.
void CalculatorForm::reset() {
    rate.clear();
    overtimeHours = QStringLiteral("0");
    bonuses.clear();
}

// A saved calculation does not restore the productive-time fields, so they keep the form's member
// defaults.
CalculatorForm CalculatorForm::fromSaved(const QuickCalculation& saved) {
    CalculatorForm form;
    form.payType = saved.payType;
    form.rate = shortestDecimal(saved.payRate);
    form.payPeriod = saved.payPeriod;
    form.hoursPerWeek = shortestDecimal(saved.hoursPerWeek);
    form.workingDaysPerWeek = shortestDecimal(saved.workingDaysPerWeek);
    form.overtimeHours = shortestDecimal(saved.overtimeHoursPerWeek);
    form.overtimeMultiplier = shortestDecimal(saved.overtimeRateMultiplier);
    form.holidayCalcMethod = saved.holidayCalcMethod;
    form.holidayEntitlement = shortestDecimal(saved.holidayEntitlement);
    form.niSecondaryThreshold = shortestDecimal(saved.niSecondaryThreshold);
    form.employerNiRate = shortestDecimal(saved.employerNiRate);
    form.employerPensionPct = shortestDecimal(saved.employerPensionPct);
    form.pensionBasis = saved.pensionBasis;
    form.pensionLowerThreshold = shortestDecimal(saved.pensionLowerThreshold);
    form.pensionUpperThreshold = shortestDecimal(saved.pensionUpperThreshold);
    // The saved SSP day count fills the sick-days field.
    form.sickDays = shortestDecimal(saved.sspDays);
    form.sspDailyRate = shortestDecimal(saved.sspDailyRate);
    form.bonuses = bonusEntriesOf(saved.bonusLines);
    form.uniformPpe = shortestDecimal(saved.uniformPpe);
    form.training = shortestDecimal(saved.training);
    form.tools = shortestDecimal(saved.tools);
    form.recruitment = shortestDecimal(saved.recruitment);
    form.travel = shortestDecimal(saved.travel);
    form.otherOverhead = shortestDecimal(saved.otherOverhead);
    return form;
}

QuickCalculation CalculatorForm::toSaved(const QString& label, const QString& notes,
                                         std::optional<qint64> companyId, const LabourCostBreakdown& annual,
                                         const QDateTime& createdAt) const {
    // Going through costInputs stores the fallback values rather than empty text, so a reloaded
    // form shows a number in each of these fields.
    const LabourCostInputs in = costInputs();
    QuickCalculation saved;
    saved.companyId = companyId;
    saved.label = label;
    saved.description = notes;
    saved.payType = in.payType;
    saved.payRate = in.payRate;
    saved.payPeriod = in.payPeriod;
    saved.hoursPerWeek = in.contractedHoursPerWeek;
    saved.workingDaysPerWeek = in.workingDaysPerWeek;
    saved.overtimeRateMultiplier = in.overtimeRateMultiplier;
    saved.overtimeHoursPerWeek = in.overtimeHoursPerWeek;
    saved.holidayEntitlement = in.holidayEntitlement;
    saved.holidayCalcMethod = in.holidayCalcMethod;
    saved.employerPensionPct = in.employerPensionPct;
    saved.pensionBasis = in.pensionBasis;
    saved.niSecondaryThreshold = in.niSecondaryThreshold;
    saved.employerNiRate = in.employerNiRate;
    saved.pensionLowerThreshold = in.pensionLowerThreshold;
    saved.pensionUpperThreshold = in.pensionUpperThreshold;
    saved.uniformPpe = in.uniformPpe;
    saved.training = in.training;
    saved.tools = in.tools;
    saved.recruitment = in.recruitment;
    saved.travel = in.travel;
    saved.otherOverhead = in.otherOverhead;
    // SSP days and rate are stored separately because costInputs keeps only their product.
    saved.sspDays = numberOr(sickDays, 0);
    saved.sspDailyRate = numberOr(sspDailyRate, kFallbackSspDailyRate);
    saved.bonusLines = bonusLinesJson(bonuses);
    // All three totals come from the one annual breakdown, whatever period the screen shows.
    saved.totalCostWeekly = LabourCostCalculator::forPeriod(annual, codes::kPeriodWeekly).totalCost();
    saved.totalCostMonthly = LabourCostCalculator::forPeriod(annual, codes::kPeriodMonthly).totalCost();
    saved.totalCostAnnual = annual.totalCost();
    saved.createdAt = createdAt;
    return saved;
}

QList<CalculatorEstimate::InputLine> CalculatorForm::inputSummary() const {
    // Most values are the typed text as it stands. Only the pay rate is parsed and regrouped, and
    // it shows 0 when empty.
    return {
        {QStringLiteral("Pay type"), payType},
        {QStringLiteral("Pay rate"),
         QStringLiteral("£") + groupedNumber(payRate()) + QStringLiteral(" / ") + payType},
        {QStringLiteral("Hours per week"), hoursPerWeek},
        {QStringLiteral("Working days/week"), workingDaysPerWeek},
        {QStringLiteral("Holiday"), holidayText(holidayEntitlement, holidayCalcMethod)},
        {QStringLiteral("Employer pension"), pensionText(employerPensionPct, pensionBasis)},
        {QStringLiteral("NI rate"), employerNiRate + QStringLiteral("%")},
    };
}

} // namespace vexlow
