#pragma once

#include "core/costing/labour_cost_calculator.h"
#include "core/employment/employee_save_service.h"
#include "core/models/company_defaults.h"
#include "core/models/quick_calculation.h"
#include "core/productive_time/company_productive_time.h"
#include "core/productive_time/productive_rate_lines.h"
#include "core/reporting/calculator_estimate.h"

#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// The SSP daily rate the form starts with: the weekly rate spread over five days, with two decimals
// (123.25 -> "24.65").
QString sspDailyRateText(double weeklyRate);

// "28 days" for fixed-days holiday, "28%" otherwise.
QString holidayText(const QString& entitlement, const QString& method);
// "3% (qualifying)".
QString pensionText(const QString& percentage, const QString& basis);

// Everything the Calculator tab's form holds, as typed: the screen only shows it. Numbers stay text until
// they are read, and text that does not read as a number takes the field's fallback.
struct CalculatorForm {
    QString payType = codes::kPayHourly;
    QString rate;
    QString payPeriod = codes::kPeriodMonthly;
    QString hoursPerWeek = QStringLiteral("40");
    QString workingDaysPerWeek = QStringLiteral("5");
    QString overtimeHours = QStringLiteral("0");
    QString overtimeMultiplier = QStringLiteral("1.5");
    QString holidayCalcMethod = codes::kHolidayFixedDays;
    QString holidayEntitlement = QStringLiteral("28");
    QString niSecondaryThreshold = QStringLiteral("5000");
    QString employerNiRate = QStringLiteral("15");
    QString employerPensionPct = QStringLiteral("3");
    QString pensionBasis = codes::kPensionQualifying;
    QString pensionLowerThreshold = QStringLiteral("6240");
    QString pensionUpperThreshold = QStringLiteral("50270");
    QString sickDays = QStringLiteral("0");
    QString sspDailyRate = sspDailyRateText(CompanyDefaults{}.sspWeeklyRate);
    QList<BonusEntry> bonuses;
    QString uniformPpe = QStringLiteral("0");
    QString training = QStringLiteral("0");
    QString tools = QStringLiteral("0");
    QString recruitment = QStringLiteral("0");
    QString travel = QStringLiteral("0");
    QString otherOverhead = QStringLiteral("0");
    // Productive time: the form's own, or the company's settings when it uses the company's defaults.
    QString bankHolidayDays = QStringLiteral("0");
    QString expectedSickDays = QStringLiteral("0");
    QString trainingDays = QStringLiteral("0");
    QString nonProductivePct = QStringLiteral("0");
    QString targetMarginPct = QStringLiteral("20");
    QString overheadRecoveryPct = QStringLiteral("0");

    // Which rows the form shows.
    bool showsPayPeriod() const;
    bool showsOvertimeMultiplier() const;
    bool showsHolidayEntitlement() const;
    bool showsPensionThresholds() const;

    // The pay rate read; 0 when empty or not a number. A rate of 0 gives no result.
    double payRate() const;
    bool hasRate() const { return payRate() != 0; }
    // The engine's inputs, every number read with its fallback.
    LabourCostInputs costInputs() const;
    // The engine's annual base pay of those inputs; none without a rate.
    std::optional<double> annualBasePay() const;

    // The year's hours and what may be charged for them, every number read with its fallback.
    WorkingTime workingTime() const;
    ProductiveRateBasis productiveBasis() const;

    // The annual breakdown of the form and its cost per productive hour, or why there is none.
    struct Result {
        std::optional<LabourCostBreakdown> annual;
        QString problem; // set when the terms cannot be costed; empty with no rate
        std::optional<ProductiveRate> productiveRate; // with every annual breakdown
        ProductiveRateBasis productiveBasis;
    };
    Result evaluate() const;

    // Fills the fields that the company's defaults fill.
    void applyDefaults(const CompanyDefaults& defaults);
    // Fills the productive-time fields from the company's settings (sick days to one decimal).
    void applyProductiveTime(const CompanyProductiveTime& productiveTime);
    // Takes the productive-time fields of `other`, which a saved calculation does not hold.
    void takeProductiveTime(const CalculatorForm& other);
    // Empties the rate, sets overtime hours to "0" and removes the bonus lines; the rest stays.
    void reset();

    // The form of a saved calculation. Bonus lines whose text is not a JSON array are dropped.
    static CalculatorForm fromSaved(const QuickCalculation& saved);
    // The row that saves the form with the totals of `annual`.
    QuickCalculation toSaved(const QString& label, const QString& notes, std::optional<qint64> companyId,
                             const LabourCostBreakdown& annual, const QDateTime& createdAt) const;
    // The label/value lines of the estimate's input summary.
    QList<CalculatorEstimate::InputLine> inputSummary() const;
};

} // namespace vexlow
