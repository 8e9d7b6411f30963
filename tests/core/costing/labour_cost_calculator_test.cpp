/*
 * Checks LabourCostCalculator::calculate line by line against hand-worked figures, and checks
 * forPeriod scaling an annual breakdown down to a month. Each table test starts from workedExample
 * and lets a Case's change lambda alter or replace the inputs. expectLine then compares one
 * breakdown member with a 1e-9 tolerance. Expected values are written as the arithmetic that gives
 * them, and a failure prints the case name. Differently spelt or unrecognised pay types, periods,
 * pension bases, holiday methods, bonus types and bonus frequencies each have a case that pins
 * their fallback.
 */
#include "core/costing/labour_cost_calculator.h"

#include "core/errors.h"

#include <gtest/gtest.h>

#include <functional>

namespace vexlow {
namespace {

// £12 an hour for 40 hours over 5 days, 28 days holiday, 3 % qualifying pension between £6,240 and
// £50,270, NI 15 % above £5,000; no overtime, bonuses or overheads.
LabourCostInputs workedExample() {
    // Base pay here is 12 × 40 × 52 = 24,960 a year, the figure most expected values below are
    // built on.
    LabourCostInputs in;
    in.payRate = 12;
    in.payType = QStringLiteral("hourly");
    in.payPeriod = QStringLiteral("weekly");
    in.contractedHoursPerWeek = 40;
    in.workingDaysPerWeek = 5;
    in.holidayCalcMethod = QStringLiteral("fixed_days");
    in.holidayEntitlement = 28;
    in.pensionBasis = QStringLiteral("qualifying");
    in.employerPensionPct = 3;
    in.pensionLowerThreshold = 6240;
    in.pensionUpperThreshold = 50270;
    in.employerNiRate = 15;
    in.niSecondaryThreshold = 5000;
    return in;
}

// The worked example with its pay replaced by an annual salary, which sets gross pay directly.
LabourCostInputs annualSalary(double amount) {
    // Starting from the worked example keeps every threshold and rate the same, so only the pay
    // changes.
    LabourCostInputs in = workedExample();
    in.payType = QStringLiteral("salary");
    in.payPeriod = QStringLiteral("annual");
    in.payRate = amount;
    return in;
}

// Either amount or percentage may be empty; the bonus cases test which of the two each bonus type
// reads.
BonusLine bonus(const char* type, std::optional<double> amount, std::optional<double> percentage,
                const char* frequency) {
    BonusLine line;
    line.bonusType = QString::fromLatin1(type);
    line.bonusAmount = amount;
    line.bonusPercentage = percentage;
    line.bonusFrequency = QString::fromLatin1(frequency);
    return line;
}

// One table row: the name printed on failure, the change made to the inputs, and the expected
// value of the member under test.
struct Case {
    const char* name;
    std::function<void(LabourCostInputs&)> change;
    double expected;
};

using Line = double LabourCostBreakdown::*;

// The inputs arrive as a copy, so one case's change never reaches the next; the tolerance absorbs
// rounding in products such as 19,960 × 0.15.
void expectLine(LabourCostInputs base, const Case& c, Line line) {
    c.change(base);
    EXPECT_NEAR(LabourCostCalculator::calculate(base).*line, c.expected, 1e-9) << c.name;
}

TEST(LabourCostCalculatorTest, WorkedExampleAnnualAndMonthly) {
    const LabourCostBreakdown annual = LabourCostCalculator::calculate(workedExample());
    // NI is (24,960 − 5,000) × 0.15 = 2,994; pension is (24,960 − 6,240) × 0.03 = 561.6; holiday
    // is a day's pay of 12 × 40 / 5 = 96 times 28 days = 2,688.
    const LabourCostBreakdown expected{
        .basePay = 24960, .employerNi = 2994, .pension = 561.6, .holiday = 2688};
    // Every field the breakdown lists is compared, so the lines left out of expected (overtime,
    // bonuses, overheads, SSP) must match the values expected gives them by default.
    for (const auto& field : LabourCostBreakdown::fields())
        EXPECT_NEAR(annual.*field.value, expected.*field.value, 1e-9) << field.name;
    // 24,960 + 2,994 + 561.6 + 2,688 = 31,203.6.
    EXPECT_NEAR(annual.totalCost(), 31203.6, 1e-9);
    // The 6,243.6 above base pay is 25.01 % of it, which prints as "25.0" to one decimal place.
    EXPECT_NEAR(annual.costAboveBasePay(), 6243.6 / 24960 * 100, 1e-9);
    EXPECT_EQ(QString::number(annual.costAboveBasePay(), 'f', 1), QStringLiteral("25.0"));

    // Monthly is the annual figure over 12: 24,960 / 12 = 2,080 and 31,203.6 / 12 = 2,600.3.
    const LabourCostBreakdown monthly = LabourCostCalculator::forPeriod(annual, QStringLiteral("monthly"));
    EXPECT_NEAR(monthly.basePay, 2080, 1e-9);
    EXPECT_NEAR(monthly.totalCost(), 2600.3, 1e-9);
}

TEST(LabourCostCalculatorTest, BasePayFollowsPayTypeAndPeriod) {
    // The returned lambda captures type, period and rate by value, so it stays usable after pay
    // returns.
    const auto pay = [](const char* type, const char* period, double rate) {
        return [=](LabourCostInputs& in) {
            in.payType = QString::fromLatin1(type);
            in.payPeriod = QString::fromLatin1(period);
            in.payRate = rate;
        };
    };
    // Salary periods annualise by 52, 26, 12 or 1, and a lump sum is counted once. A period that
    // is unrecognised or differently cased falls back to × 12. So does the unrecognised type
    // "Hourly", whatever its period: 2,000 gives 24,000. Hourly pay ignores the period altogether.
    const Case cases[] = {
        {"hourly ignores period", pay("hourly", "monthly", 12), 24960},
        {"salary weekly", pay("salary", "weekly", 500), 26000},
        {"salary fortnightly", pay("salary", "fortnightly", 1000), 26000},
        {"salary monthly", pay("salary", "monthly", 3000), 36000},
        {"salary annual", pay("salary", "annual", 30000), 30000},
        {"salary unknown period", pay("salary", "daily", 3000), 36000},
        {"salary period is case-sensitive", pay("salary", "Annual", 3000), 36000},
        {"day rate is a five-day week",
         [&](LabourCostInputs& in) {
             // A day rate is paid as five days a week whatever workingDaysPerWeek says: 100 × 5 ×
             // 52 = 26,000.
             pay("day_rate", "weekly", 100)(in);
             in.workingDaysPerWeek = 3;
         },
         26000},
        {"lump sum", pay("lump_sum", "weekly", 5000), 5000},
        {"unknown type", pay("Hourly", "weekly", 2000), 24000},
    };
    for (const Case& c : cases)
        expectLine(workedExample(), c, &LabourCostBreakdown::basePay);
}

TEST(LabourCostCalculatorTest, OvertimeIsPaidOnlyToHourlyPay) {
    const auto overtime = [](const char* type, double hours, double multiplier) {
        return [=](LabourCostInputs& in) {
            in.payType = QString::fromLatin1(type);
            in.overtimeHoursPerWeek = hours;
            in.overtimeRateMultiplier = multiplier;
        };
    };
    // Overtime is multiplier × hourly rate × hours × 52, for example 1.5 × 12 × 5 × 52 = 4,680.
    // Zero or negative hours give nothing, and so does every pay type here other than hourly.
    const Case cases[] = {
        {"hourly, default multiplier", overtime("hourly", 5, 1.5), 1.5 * 12 * 5 * 52},
        {"hourly, double time", overtime("hourly", 5, 2), 2 * 12 * 5 * 52},
        {"no hours", overtime("hourly", 0, 1.5), 0},
        {"negative hours", overtime("hourly", -5, 1.5), 0},
        {"salary", overtime("salary", 5, 1.5), 0},
        {"day rate", overtime("day_rate", 5, 1.5), 0},
        {"lump sum", overtime("lump_sum", 5, 1.5), 0},
    };
    for (const Case& c : cases)
        expectLine(workedExample(), c, &LabourCostBreakdown::overtime);
    // The default multiplier is time and a half.
    EXPECT_EQ(LabourCostInputs{}.overtimeRateMultiplier, 1.5);
}

TEST(LabourCostCalculatorTest, EmployerNiAboveThresholdWithReliefsAndAllowance) {
    // Each case replaces the inputs with an annual salary of pay and then applies the optional
    // further change; more is captured by value.
    const auto on = [](double pay, std::function<void(LabourCostInputs&)> more = {}) {
        return [=](LabourCostInputs& in) {
            in = annualSalary(pay);
            if (more)
                more(in);
        };
    };
    // Above the 5,000 threshold NI is 15 %, so 30,000 gives 25,000 × 0.15 = 3,750. Under-21 and
    // apprentice relief lift the threshold to 50,270, which leaves 9,730 of 60,000 to charge. The
    // exemption removes NI altogether.
    const Case cases[] = {
        {"exactly at the threshold", on(5000), 0},
        {"a pound above", on(5001), 0.15},
        {"under 21 below 50270", on(30000, [](auto& in) { in.isUnder21 = true; }), 0},
        {"under 21 above 50270", on(60000, [](auto& in) { in.isUnder21 = true; }), 9730 * 0.15},
        {"apprentice above 50270", on(60000, [](auto& in) { in.isApprentice = true; }), 9730 * 0.15},
        {"exempt", on(60000, [](auto& in) { in.isNiExempt = true; }), 0},
        {"allowance larger than NI", on(30000, [](auto& in) { in.employmentAllowanceEnabled = true; }), 0},
        {"allowance smaller than NI",
         on(30000,
            [](auto& in) {
                // An enabled allowance comes off the NI bill: 3,750 − 1,000 = 2,750. The default
                // 10,500 on the case above leaves zero rather than a negative figure.
                in.employmentAllowanceEnabled = true;
                in.employmentAllowanceAmount = 1000;
            }),
         3750 - 1000},
        {"allowance not enabled", on(30000, [](auto& in) { in.employmentAllowanceAmount = 1000; }), 3750},
        {"overtime counts, bonuses do not",
         [](LabourCostInputs& in) {
             // Overtime adds 4,680 to the pay NI is charged on; the 1,000 monthly bonus adds
             // nothing to it.
             in.overtimeHoursPerWeek = 5;
             in.bonusLines = {bonus("fixed", 1000, std::nullopt, "monthly")};
         },
         (24960 + 4680 - 5000) * 0.15},
    };
    for (const Case& c : cases)
        expectLine(workedExample(), c, &LabourCostBreakdown::employerNi);
    // The allowance amount has this default even while the allowance is not enabled.
    EXPECT_EQ(LabourCostInputs{}.employmentAllowanceAmount, 10500);
}

TEST(LabourCostCalculatorTest, PensionOnQualifyingBandOrTotalPay) {
    // Switches pension from the qualifying band to total pay.
    const auto total = [](LabourCostInputs& in) { in.pensionBasis = QStringLiteral("total"); };
    // Qualifying pension is 3 % of pay clipped to the 6,240–50,270 band, so 80,000 gives 44,030 ×
    // 0.03. A lower threshold equal to the upper one leaves an empty band. A basis spelt
    // "Qualifying" is treated as total pay.
    const Case cases[] = {
        {"qualifying below the lower threshold", [](auto& in) { in = annualSalary(5000); }, 0},
        {"qualifying inside the band", [](auto&) {}, (24960 - 6240) * 0.03},
        {"qualifying above the upper threshold", [](auto& in) { in = annualSalary(80000); }, 44030 * 0.03},
        {"qualifying band of nothing", [](auto& in) { in.pensionLowerThreshold = 50270; }, 0},
        {"qualifying includes overtime", [](auto& in) { in.overtimeHoursPerWeek = 5; },
         (24960 + 4680 - 6240) * 0.03},
        {"total includes overtime",
         [&](auto& in) {
             total(in);
             // Overtime pay counts as pensionable under both bases.
             in.overtimeHoursPerWeek = 5;
         },
         (24960 + 4680) * 0.03},
        {"total ignores thresholds",
         [&](auto& in) {
             in = annualSalary(80000);
             total(in);
         },
         80000 * 0.03},
        {"basis is case-sensitive", [](auto& in) { in.pensionBasis = QStringLiteral("Qualifying"); },
         24960 * 0.03},
    };
    for (const Case& c : cases)
        expectLine(workedExample(), c, &LabourCostBreakdown::pension);
}

TEST(LabourCostCalculatorTest, InvertedQualifyingThresholdsAreRejected) {
    LabourCostInputs in = workedExample();
    // One pound above the 50,270 upper threshold inverts the band.
    in.pensionLowerThreshold = 50271;
    try {
        LabourCostCalculator::calculate(in);
        // Reaching this line means calculate returned instead of throwing.
        FAIL() << "inverted thresholds were accepted";
    } catch (const InvalidArgumentError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Pension lower threshold must not exceed the upper threshold"));
    }
    // Only the qualifying basis checks the band. On total pay the same inverted thresholds are
    // ignored and 3 % of 24,960 is due.
    in.pensionBasis = QStringLiteral("total");
    EXPECT_NEAR(LabourCostCalculator::calculate(in).pension, 24960 * 0.03, 1e-9);
}

TEST(LabourCostCalculatorTest, HolidayByFixedDaysOrPercentage) {
    const auto percentage = [](LabourCostInputs& in) { in.holidayCalcMethod = QStringLiteral("percentage"); };
    // Fixed-days holiday is a day's pay times the entitlement, where a day's pay is weekly base
    // pay divided by workingDaysPerWeek. A 36,000 salary gives 36,000 / 52 / 5 = 36,000 / 260 a
    // day. Overtime stays out of it. The percentage method takes 12.07 % of base pay plus
    // overtime: 24,960 × 0.1207 = 3,012.672. A method spelt "Percentage" falls back to fixed days.
    const Case cases[] = {
        {"fixed days, monthly salary",
         [](auto& in) {
             in = annualSalary(3000);
             in.payPeriod = QStringLiteral("monthly");
         },
         36000.0 / 260 * 28},
        {"fixed days leave overtime out", [](auto& in) { in.overtimeHoursPerWeek = 5; }, 2688},
        {"fixed days over four days", [](auto& in) { in.workingDaysPerWeek = 4; }, 12 * 40 / 4.0 * 28},
        {"fixed days, day rate over three days",
         [](auto& in) {
             in.payType = QStringLiteral("day_rate");
             in.payRate = 100;
             // Base pay counts five days (500 a week), but it is spread over the three days
             // worked: 500 / 3 × 28.
             in.workingDaysPerWeek = 3;
         },
         100 * 5 / 3.0 * 28},
        {"percentage", percentage, 3012.672},
        {"percentage includes overtime",
         [&](auto& in) {
             percentage(in);
             in.overtimeHoursPerWeek = 5;
         },
         (24960 + 4680) * 0.1207},
        {"method is case-sensitive", [](auto& in) { in.holidayCalcMethod = QStringLiteral("Percentage"); },
         2688},
    };
    for (const Case& c : cases)
        expectLine(workedExample(), c, &LabourCostBreakdown::holiday);
}

TEST(LabourCostCalculatorTest, BonusesAnnualised) {
    const auto lines = [](QList<BonusLine> bonusLines) {
        return [=](LabourCostInputs& in) {
            in.bonusLines = bonusLines;
            in.overtimeHoursPerWeek = 5; // a percentage bonus is on base pay, not overtime
        };
    };
    // A percentage bonus is that share of annual base pay, taken once whatever its frequency, and
    // its amount is ignored: 10 % of 24,960 = 2,496. A fixed bonus is its amount times 52, 26, 12,
    // 4, 2 or 1 by frequency. One-off and unrecognised frequencies count once. A line without the
    // value its type reads adds nothing. The unrecognised type "Percentage" is read as fixed.
    const Case cases[] = {
        {"none", lines({}), 0},
        {"10 % monthly", lines({bonus("percentage", 999, 10, "monthly")}), 2496},
        {"10 % quarterly", lines({bonus("percentage", std::nullopt, 10, "quarterly")}), 2496},
        {"10 % one off", lines({bonus("percentage", std::nullopt, 10, "one_off")}), 2496},
        {"percentage without one", lines({bonus("percentage", 100, std::nullopt, "annual")}), 0},
        {"fixed weekly", lines({bonus("fixed", 100, 10, "weekly")}), 5200},
        {"fixed fortnightly", lines({bonus("fixed", 100, std::nullopt, "fortnightly")}), 2600},
        {"fixed monthly", lines({bonus("fixed", 100, std::nullopt, "monthly")}), 1200},
        {"fixed quarterly", lines({bonus("fixed", 100, std::nullopt, "quarterly")}), 400},
        {"fixed six-monthly", lines({bonus("fixed", 100, std::nullopt, "six_monthly")}), 200},
        {"fixed annual", lines({bonus("fixed", 100, std::nullopt, "annual")}), 100},
        {"fixed one off", lines({bonus("fixed", 100, std::nullopt, "one_off")}), 100},
        {"fixed unknown frequency", lines({bonus("fixed", 100, std::nullopt, "daily")}), 100},
        {"fixed without amount", lines({bonus("fixed", std::nullopt, 10, "monthly")}), 0},
        {"unknown type counts as fixed", lines({bonus("Percentage", 100, 10, "quarterly")}), 400},
        {"lines add up",
         lines({bonus("fixed", 100, std::nullopt, "quarterly"),
                bonus("percentage", std::nullopt, 10, "annual"),
                bonus("fixed", 50, std::nullopt, "monthly")}),
         400 + 2496 + 600},
    };
    for (const Case& c : cases)
        expectLine(workedExample(), c, &LabourCostBreakdown::bonuses);
}

TEST(LabourCostCalculatorTest, OverheadsAndSspAreCopiedAndSspAdjustmentsStartAtZero) {
    LabourCostInputs in = workedExample();
    in.uniformPpe = 101;
    in.training = 102;
    in.tools = 103;
    in.recruitment = 104;
    in.travel = 105;
    in.otherOverhead = 106;
    // Each overhead and the SSP cost get distinct values, so a swap between two lines would show.
    in.sspCost = 107;
    const LabourCostBreakdown result = LabourCostCalculator::calculate(in);
    EXPECT_EQ(result.uniformPpe, 101);
    EXPECT_EQ(result.training, 102);
    EXPECT_EQ(result.tools, 103);
    EXPECT_EQ(result.recruitment, 104);
    EXPECT_EQ(result.travel, 105);
    EXPECT_EQ(result.otherOverhead, 106);
    EXPECT_EQ(result.sspCost, 107);
    // The SSP adjustment lines are not taken from any input here and stay at zero.
    EXPECT_EQ(result.normalPayReplacedBySsp, 0);
    EXPECT_EQ(result.unpaidSspEstimate, 0);
    EXPECT_EQ(result.unmatchedSspPaid, 0);
    // The seven copied amounts add 101 + 102 + … + 107 = 728 to the worked example's total.
    EXPECT_NEAR(result.totalCost(), 31203.6 + 728, 1e-9);
}

} // namespace
} // namespace vexlow
