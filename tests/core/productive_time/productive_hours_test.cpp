#include "core/costing/labour_cost_calculator.h"
#include "core/productive_time/company_productive_time.h"
#include "core/productive_time/productive_hours.h"
#include "core/productive_time/productive_rate.h"

#include <gtest/gtest.h>

namespace vexlow {
namespace {

// Every figure below is worked by hand from 40 hours over 5 days (8 hours a day, 2,080 paid hours a year)
// and 28 days of fixed holiday (224 hours), unless a case says otherwise.
WorkingTime fortyHours(const char* method = "fixed_days") {
    return {40, 0, 5, QString::fromLatin1(method), 28};
}

struct HoursCase {
    const char* name;
    WorkingTime time;
    TimeAllowances allowances;
    ProductiveHours expected;
};

TEST(ProductiveHoursTest, EachDeductionAloneAndTogetherByHand) {
    const HoursCase cases[] = {
        {"fixed days only", fortyHours(), {}, {2080, 8, 224, 0, 0, 0, 0, 1856}},
        // 2,080 x 0.1207 / 1.1207 = 224.0171...: the share of paid hours that 12.07 % accrued on pay is.
        {"percentage method",
         fortyHours("percentage"),
         {},
         {2080, 8, 224.01713214954938, 0, 0, 0, 0, 1855.9828678504507}},
        {"8 bank holidays on top", fortyHours(), {8, 0, 0, 0}, {2080, 8, 224, 64, 0, 0, 0, 1792}},
        {"5 sick days", fortyHours(), {0, 5, 0, 0}, {2080, 8, 224, 0, 40, 0, 0, 1816}},
        {"3 training days", fortyHours(), {0, 0, 3, 0}, {2080, 8, 224, 0, 0, 24, 0, 1832}},
        // 10 % of the 1,856 hours left.
        {"10% non-productive", fortyHours(), {0, 0, 0, 10}, {2080, 8, 224, 0, 0, 0, 185.6, 1670.4}},
        // 2,080 - 224 - 64 - 40 - 24 = 1,728 left, of which 10 % (172.8) is not productive.
        {"all together", fortyHours(), {8, 5, 3, 10}, {2080, 8, 224, 64, 40, 24, 172.8, 1555.2}},
        // 37.5 hours over 5 days: 1,950 paid, 7.5 a day, 25 days holiday = 187.5.
        {"37.5 hours, 25 days",
         {37.5, 0, 5, QStringLiteral("fixed_days"), 25},
         {},
         {1950, 7.5, 187.5, 0, 0, 0, 0, 1762.5}},
        // 5 hours of regular overtime are paid: 52 x 45 = 2,340; holiday stays at contracted days (224).
        {"regular overtime",
         {40, 5, 5, QStringLiteral("fixed_days"), 28},
         {},
         {2340, 8, 224, 0, 0, 0, 0, 2116}},
        // 40 hours over 4 days: 10 hours a day, so each day off is 10 hours.
        {"four-day week",
         {40, 0, 4, QStringLiteral("fixed_days"), 28},
         {8, 2, 0, 0},
         {2080, 10, 280, 80, 20, 0, 0, 1700}},
    };
    for (const HoursCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ProductiveHours hours = productiveHours(c.time, c.allowances);
        EXPECT_DOUBLE_EQ(hours.paidHours, c.expected.paidHours);
        EXPECT_DOUBLE_EQ(hours.hoursPerDay, c.expected.hoursPerDay);
        EXPECT_NEAR(hours.holidayHours, c.expected.holidayHours, 1e-9);
        EXPECT_DOUBLE_EQ(hours.bankHolidayHours, c.expected.bankHolidayHours);
        EXPECT_DOUBLE_EQ(hours.sickHours, c.expected.sickHours);
        EXPECT_DOUBLE_EQ(hours.trainingHours, c.expected.trainingHours);
        EXPECT_NEAR(hours.nonProductiveHours, c.expected.nonProductiveHours, 1e-9);
        EXPECT_NEAR(hours.productiveHours, c.expected.productiveHours, 1e-9);
        EXPECT_TRUE(hours.problem().isEmpty());
    }
}

// The calculator's own terms for one pay type, 40 hours over 5 days with 28 days fixed holiday and the
// standard rates (NI 15 % above £5,000, pension 3 % between £6,240 and £50,270).
LabourCostInputs terms(const char* payType, const char* period, double rate, double hours = 40) {
    LabourCostInputs in;
    in.payType = QString::fromLatin1(payType);
    in.payPeriod = QString::fromLatin1(period);
    in.payRate = rate;
    in.contractedHoursPerWeek = hours;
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

struct RateCase {
    const char* name;
    LabourCostInputs inputs;
    double annualCost;      // by hand
    double costPerPaidHour; // annual cost / paid hours
    double costPerProductiveHour;
    double chargeOut; // at a 20 % margin and no overhead recovery: / 0.8
};

TEST(ProductiveRateTest, EachPayTypeAndHolidayMethodByHand) {
    LabourCostInputs percentage = terms("hourly", "weekly", 12);
    percentage.holidayCalcMethod = QStringLiteral("percentage");
    const RateCase cases[] = {
        // 24,960 base + 2,994 NI + 561.60 pension + 2,688 holiday = 31,203.60 over 2,080 and 1,856 hours.
        {"hourly £12", terms("hourly", "weekly", 12), 31203.60, 15.0017307692, 16.8122844828, 21.0153556034},
        // 36,000 + 4,650 NI + 892.80 pension + 36,000 / 260 x 28 holiday = 45,419.72 over 1,950 and 1,740.
        {"salary £36,000 at 37.5 hours", terms("salary", "annual", 36000, 37.5), 45419.7230769231,
         23.2921656805, 26.1032891247, 32.6291114058},
        // 200 x 5 x 52 = 52,000 + 7,050 NI + 1,320.90 pension (capped band) + 5,600 holiday.
        {"day rate £200", terms("day_rate", "weekly", 200), 65970.90, 31.7167788462, 35.5446659483,
         44.4308324353},
        // Holiday 24,960 x 12.07 % = 3,012.672, over 2,080 - 224.0171 = 1,855.9829 productive hours.
        {"hourly £12, 12.07% holiday", percentage, 31528.272, 15.1578230769, 16.9873723223, 21.2342154029},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        const double annual = LabourCostCalculator::calculate(c.inputs).totalCost();
        EXPECT_NEAR(annual, c.annualCost, 1e-6);
        const WorkingTime time{c.inputs.contractedHoursPerWeek, 0, c.inputs.workingDaysPerWeek,
                               c.inputs.holidayCalcMethod, c.inputs.holidayEntitlement};
        const ProductiveRate rate = productiveRate(annual, productiveHours(time, {}), ChargeOutTerms{});
        ASSERT_TRUE(rate.costPerProductiveHour && rate.chargeOutRate && rate.costPerPaidHour);
        EXPECT_NEAR(*rate.costPerPaidHour, c.costPerPaidHour, 1e-8);
        EXPECT_NEAR(*rate.costPerProductiveHour, c.costPerProductiveHour, 1e-8);
        EXPECT_NEAR(*rate.chargeOutRate, c.chargeOut, 1e-8);
        EXPECT_TRUE(rate.refusal.isEmpty());
    }
}

TEST(ProductiveRateTest, OverheadRecoveryIsAddedBeforeTheMargin) {
    // £30 an hour x 1.10 / (1 - 0.25) = £44.
    EXPECT_NEAR(*chargeOutRate(30, {25, 10}), 44.0, 1e-12);
    EXPECT_NEAR(*chargeOutRate(30, {0, 0}), 30.0, 1e-12);
}

TEST(ProductiveRateTest, RefusesWhatCannotBeInsteadOfDividing) {
    const ProductiveHours workable = productiveHours(fortyHours(), {});
    struct Refusal {
        const char* name;
        ProductiveHours hours;
        ChargeOutTerms terms;
        bool hasCostPerProductiveHour;
        const char* says;
    };
    const Refusal refusals[] = {
        {"margin of 100%", workable, {100, 0}, true, "100% or more"},
        {"margin above 100%", workable, {120, 0}, true, "100% or more"},
        // 2,080 - 224 - 232 sick days x 8 = exactly 0 productive hours.
        {"no hours left", productiveHours(fortyHours(), {0, 232, 0, 0}), {}, false, "no productive hours"},
        {"more taken than paid",
         productiveHours(fortyHours(), {100, 200, 0, 0}),
         {},
         false,
         "no productive hours"},
        {"no contracted hours",
         productiveHours({0, 0, 5, QStringLiteral("fixed_days"), 28}, {}),
         {},
         false,
         "No contracted hours"},
        {"no working days",
         productiveHours({40, 0, 0, QStringLiteral("fixed_days"), 28}, {}),
         {},
         false,
         "No working days"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        const ProductiveRate rate = productiveRate(31203.60, r.hours, r.terms);
        EXPECT_EQ(rate.costPerProductiveHour.has_value(), r.hasCostPerProductiveHour);
        EXPECT_FALSE(rate.chargeOutRate);
        EXPECT_TRUE(rate.refusal.contains(QLatin1String(r.says))) << rate.refusal.toStdString();
    }
}

TEST(ProductiveRateTest, OvertimeHoursArePaidHoursOnlyOnHourlyPay) {
    EmploymentRecord record;
    record.payType = QStringLiteral("hourly");
    record.contractedHoursPerWeek = 40;
    record.regularOvertimeHoursPerWeek = 5;
    record.workingDaysPerWeek = 5;
    record.holidayCalcMethod = QStringLiteral("fixed_days");
    record.holidayEntitlement = 28;
    EXPECT_DOUBLE_EQ(productiveHours(workingTimeOf(record), {}).paidHours, 2340);
    record.payType = QStringLiteral("salary");
    EXPECT_DOUBLE_EQ(productiveHours(workingTimeOf(record), {}).paidHours, 2080);
}

} // namespace
} // namespace vexlow
