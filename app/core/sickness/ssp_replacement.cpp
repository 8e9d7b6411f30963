// Confirmed SSP in cost breakdowns: normal pay of the paid sick days is replaced by the SSP paid for them.
#include "core/sickness/ssp_reporting_service.h"

#include "core/costing/employment_cost_inputs.h"
#include "core/costing/labour_cost_calculator.h"
#include "core/employment/current_employment.h"
#include "core/employment/employment_history_service.h"
#include "core/employment/pay_versions.h"
#include "core/errors.h"
#include "core/models/stored_codes.h"
#include "core/sickness/sickness_service.h"
#include "core/sickness/ssp_day_shares.h"

#include <algorithm>

namespace vexlow {
namespace {

// Aliases of the calculator's own constants, so the daily salary spread and relieved NI threshold
// here match those of the annual breakdown being adjusted.
constexpr double kWeeksPerYear = LabourCostCalculator::kWeeksPerYear;
constexpr double kRelievedNiThreshold = LabourCostCalculator::kRelievedNiThreshold;

// The pay types dailyBasePay can price; replaceablePay tests this first so another pay type makes
// the record replace nothing instead of raising StateError.
bool hasDailyPay(const EmploymentRecord& record) {
    return record.payType == codes::kPayHourly || record.payType == codes::kPayDayRate ||
           record.payType == codes::kPaySalary;
}

// Normal pay of the record's paid days within the span, each at the pay version then in force; none
// when a day has no version of a kind whose daily pay is known, so the record replaces nothing.
std::optional<double> replaceablePay(const QList<QDate>& paidDays, const QList<EmploymentRecord>& history,
                                     const QDate& from, const QDate& to) {
    // Out-of-span days are skipped before any version lookup, so only in-span days need a usable
    // pay version; one unusable in-span day discards the whole record. Example: three in-span days
    // at a day rate of 100 give 300.
    double pay = 0;
    for (const QDate& day : paidDays) {
        if (day < from || day > to)
            continue;
        const std::optional<EmploymentRecord> version = pay_versions::versionInForce(history, day);
        // The negated comparison also rejects a NaN working-days value, as dailyBasePay does.
        if (!version || !(version->workingDaysPerWeek > 0) || !hasDailyPay(*version))
            return std::nullopt;
        pay += SspReportingService::dailyBasePay(*version);
    }
    return pay;
}

// Employer NI and pension on a gross pay of the span, with the yearly thresholds scaled to it.
class SpanContributions {
public:
    // Relief swaps the company's secondary threshold for the relieved one, and either is scaled by
    // the span's share of a year; e.g. a yearly threshold of 5000 at scale 0.25 becomes 1250.
    SpanContributions(const CompanyDefaults& defaults, const EmploymentRecord& record, bool hasNiRelief,
                      double scale)
        : m_defaults(defaults), m_record(record), m_scale(scale),
          m_niThreshold((hasNiRelief ? kRelievedNiThreshold : defaults.niSecondaryThreshold) * scale) {}

    // The rate percentage on gross above the scaled threshold, less the scaled employment
    // allowance when enabled, never below zero; e.g. gross 1000, threshold 500, rate 15 give 75.
    double ni(double gross) const {
        if (m_record.isNiExempt)
            return 0;
        double due = std::max(0.0, gross - m_niThreshold) * m_defaults.employerNiRate / 100;
        if (m_defaults.employmentAllowanceEnabled)
            due -= m_defaults.employmentAllowanceAmount * m_scale;
        return std::max(0.0, due);
    }

    // Outside the qualifying basis the percentage applies to all gross; on it, only to gross
    // between the scaled thresholds, e.g. gross 30000 with thresholds 6000 and 50000 gives a base
    // of 24000.
    double pension(double gross) const {
        if (m_record.pensionBasis != codes::kPensionQualifying)
            return gross * m_record.employerPensionPct / 100;
        const double qualifying = std::min(gross, m_defaults.pensionUpperThreshold * m_scale) -
                                  m_defaults.pensionLowerThreshold * m_scale;
        return std::max(0.0, qualifying) * m_record.employerPensionPct / 100;
    }

private:
    // Held by reference, so an instance must not outlive the defaults and record it was built
    // from; applyReplacement keeps it local to one call.
    const CompanyDefaults& m_defaults;
    const EmploymentRecord& m_record;
    double m_scale;
    double m_niThreshold;
};

} // namespace

// Hourly pay is spread over working days, e.g. 12 an hour for 37.5 hours over 5 days gives 90; a
// salary is annualised with periodsPerYear and divided by the working days of kWeeksPerYear weeks;
// a day rate is used as is.
double SspReportingService::dailyBasePay(const EmploymentRecord& record) {
    const double workingDays = record.workingDaysPerWeek;
    if (!(workingDays > 0))
        throw StateError(QStringLiteral("Check the employee working days per week."));
    if (record.payType == codes::kPayHourly)
        return record.payRate * record.contractedHoursPerWeek / workingDays;
    if (record.payType == codes::kPayDayRate)
        return record.payRate;
    if (record.payType == codes::kPaySalary)
        return record.payRate * LabourCostCalculator::periodsPerYear(record.payPeriod) /
               (workingDays * kWeeksPerYear);
    throw StateError(
        QStringLiteral("SSP normal-pay replacement requires an hourly, daily or salary pay record."));
}

// Reads the employee's sickness records and pay versions at the company, then measures and applies
// the replacement; database failures pass through. Either age flag selects the relieved NI
// threshold.
LabourCostBreakdown SspReportingService::adjustEmployee(SqliteConnection& connection,
                                                        bool isApprenticeUnder25, qint64 companyId,
                                                        const LabourCostBreakdown& breakdown,
                                                        const EmploymentRecord& record,
                                                        const CompanyDefaults& defaults, qint64 employeeId,
                                                        const SspAdjustmentSpan& span) {
    const SspReplacement replacement =
        measureReplacement(SicknessService::list(connection, employeeId, companyId),
                           EmploymentHistoryService::versions(connection, employeeId, companyId), span);
    return applyReplacement(isApprenticeUnder25, breakdown, defaults, record, span.isUnder21, replacement);
}

SspReplacement SspReportingService::measureReplacement(const QList<SicknessRecord>& records,
                                                       const QList<EmploymentRecord>& history,
                                                       const SspAdjustmentSpan& span) {
    // Bounds become calendar dates in their own zone, so the time of day is ignored; a reversed
    // span throws from totalsInPence.
    const QDate from = SicknessService::dateOnly(span.from).date();
    const QDate to = SicknessService::dateOnly(span.to).date();
    const ssp_shares::PenceTotals totals = ssp_shares::totalsInPence(records, from, to);

    double replacedPay = 0;
    qint64 replacingPence = 0;
    // Only paid records with exact SSP days can be matched to pay; apportioned or estimated
    // records, and paid ones lacking a usable in-span pay version, stay in the unmatched part.
    for (const SicknessRecord& sickness : records) {
        const std::optional<QList<QDate>> paidDays = ssp_shares::exactSspDays(sickness);
        if (!paidDays || sickness.status != codes::kSicknessPaid)
            continue;
        const std::optional<double> pay = replaceablePay(*paidDays, history, from, to);
        if (!pay)
            continue;
        replacedPay += *pay;
        // Uses the same day shares as the overall totals, so this is exactly the record's part of
        // totals.paidPence; a record with no in-span days adds zero pay and zero pence.
        replacingPence += ssp_shares::totalsInPence({sickness}, from, to).paidPence;
    }
    // In pence, so that fully matched SSP leaves exactly nothing unmatched.
    return {static_cast<double>(totals.estimatedPence) / 100, replacedPay,
            static_cast<double>(replacingPence) / 100,
            static_cast<double>(totals.paidPence - replacingPence) / 100, span.thresholdScale};
}

LabourCostBreakdown SspReportingService::applyReplacement(bool isApprenticeUnder25,
                                                          const LabourCostBreakdown& breakdown,
                                                          const CompanyDefaults& defaults,
                                                          const EmploymentRecord& record, bool isUnder21,
                                                          const SspReplacement& replacement) {
    // The deduction is capped at base pay while the full confirmed SSP is added; e.g. base 2000,
    // no overtime, replaced 300 and SSP 120 give a new gross of 1820.
    const double replaced = std::min(replacement.replacedPay, breakdown.basePay);
    const SpanContributions contributions(defaults, record, isUnder21 || isApprenticeUnder25,
                                          replacement.thresholdScale);
    const double oldGross = breakdown.basePay + breakdown.overtime;
    const double newGross = oldGross - replaced + replacement.replacingSsp;

    // NI and pension move by the difference their span models give between old and new gross,
    // added to the breakdown's own figures and floored at zero; every other field is copied.
    LabourCostBreakdown adjusted = breakdown;
    adjusted.employerNi =
        std::max(0.0, breakdown.employerNi + contributions.ni(newGross) - contributions.ni(oldGross));
    adjusted.pension =
        std::max(0.0, breakdown.pension + contributions.pension(newGross) - contributions.pension(oldGross));
    adjusted.sspCost = replacement.replacingSsp;
    adjusted.normalPayReplacedBySsp = replaced;
    adjusted.unpaidSspEstimate = replacement.unpaidEstimate;
    adjusted.unmatchedSspPaid = replacement.unmatchedSsp;
    return adjusted;
}

// Builds the unadjusted annual breakdown from record, defaults, bonus lines and reliefs, then
// applies a replacement already measured.
LabourCostBreakdown SspReportingService::annualCost(const EmploymentRecord& record,
                                                    const CompanyDefaults& defaults,
                                                    const QList<BonusLine>& bonusLines,
                                                    const AgeReliefs& reliefs,
                                                    const SspReplacement& replacement) {
    const LabourCostBreakdown annual =
        LabourCostCalculator::calculate(employmentCostInputs(record, defaults, bonusLines, reliefs));
    return applyReplacement(reliefs.isApprenticeUnder25, annual, defaults, record, reliefs.isUnder21,
                            replacement);
}

// Three reads in the field order of EmployeeCostFacts: the record's bonus lines, then sickness and
// pay versions by the record's employee and company.
EmployeeCostFacts SspReportingService::costFacts(SqliteConnection& connection,
                                                 const EmploymentRecord& record) {
    return {currentBonusLines(connection, record.id),
            SicknessService::list(connection, record.employeeId, record.companyId),
            EmploymentHistoryService::versions(connection, record.employeeId, record.companyId)};
}

LabourCostBreakdown SspReportingService::annualEmployeeCost(SqliteConnection& connection,
                                                            const Employee& employee,
                                                            const EmploymentRecord& record,
                                                            const CompanyDefaults& defaults,
                                                            const QDateTime& now) {
    return annualEmployeeCost(employee, record, defaults, costFacts(connection, record), now);
}

LabourCostBreakdown SspReportingService::annualEmployeeCost(const Employee& employee,
                                                            const EmploymentRecord& record,
                                                            const CompanyDefaults& defaults,
                                                            const EmployeeCostFacts& facts,
                                                            const QDateTime& now) {
    // Reliefs are judged on the date of now; the span runs from its tax year start to now at scale
    // 1, so year-to-date confirmed SSP adjusts the full annual breakdown.
    const AgeReliefs reliefs = ageReliefs(employee, record, now.date());
    const SspAdjustmentSpan span{taxYearStart(now), now, reliefs.isUnder21, 1};
    return annualCost(record, defaults, facts.bonusLines, reliefs,
                      measureReplacement(facts.sickness, facts.history, span));
}

} // namespace vexlow
