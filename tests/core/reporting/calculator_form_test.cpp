/*
 * Tests a calculator form whose fields are held as typed text. costInputs turns the texts into the
 * engine's LabourCostInputs, falling back field by field where a text does not read as a number.
 * evaluate then gives one of three outcomes: an annual breakdown with a productive-hour rate, a
 * problem text for terms the engine refuses, or neither when the pay rate is missing or zero.
 * applyDefaults and applyProductiveTime overwrite fields from company settings as shortest decimal
 * text. toSaved and fromSaved carry a form to and from a QuickCalculation, with the bonus lines
 * stored as JSON text, so that a loaded form evaluates to the same total.
 */
#include "core/reporting/calculator_form.h"

#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

// What a form of texts gives the engine: each text that does not read as a number takes its fallback.
TEST(CalculatorFormTest, UnreadableNumbersTakeTheirFallbacks) {
    // A default-constructed form starts with its own initial texts; only the rate is made readable
    // here, so the pay rate alone comes back as typed.
    CalculatorForm form;
    form.rate = QStringLiteral("12");
    // Pointers to members let one loop put the same unreadable text into every numeric field;
    // sickDays is not in the list and is set to a readable count afterwards so the SSP cost can be
    // traced.
    for (QString CalculatorForm::*field :
         {&CalculatorForm::hoursPerWeek, &CalculatorForm::workingDaysPerWeek, &CalculatorForm::overtimeHours,
          &CalculatorForm::overtimeMultiplier, &CalculatorForm::holidayEntitlement,
          &CalculatorForm::niSecondaryThreshold, &CalculatorForm::employerNiRate,
          &CalculatorForm::employerPensionPct, &CalculatorForm::pensionLowerThreshold,
          &CalculatorForm::pensionUpperThreshold, &CalculatorForm::sspDailyRate, &CalculatorForm::uniformPpe,
          &CalculatorForm::training, &CalculatorForm::tools, &CalculatorForm::recruitment,
          &CalculatorForm::travel, &CalculatorForm::otherOverhead})
        form.*field = QStringLiteral("n/a");
    form.sickDays = QStringLiteral("10");

    // Each expectation below is the fallback of one unreadable field, e.g. 40 contracted hours and
    // 5 working days a week.
    const LabourCostInputs in = form.costInputs();
    EXPECT_EQ(in.payRate, 12);
    EXPECT_EQ(in.contractedHoursPerWeek, 40);
    EXPECT_EQ(in.workingDaysPerWeek, 5);
    EXPECT_EQ(in.overtimeHoursPerWeek, 0);
    EXPECT_EQ(in.overtimeRateMultiplier, 1.5);
    EXPECT_EQ(in.holidayEntitlement, 28);
    EXPECT_EQ(in.niSecondaryThreshold, 5000);
    EXPECT_EQ(in.employerNiRate, 15);
    EXPECT_EQ(in.employerPensionPct, 3);
    EXPECT_EQ(in.pensionLowerThreshold, 6240);
    EXPECT_EQ(in.pensionUpperThreshold, 50270);
    // Ten sick days at the fallback daily rate, not at the form's initial 24.65.
    EXPECT_DOUBLE_EQ(in.sspCost, 10 * 23.35);
    // Every overhead falls back to 0, so an unreadable overhead adds nothing to the cost.
    for (double overhead :
         {in.uniformPpe, in.training, in.tools, in.recruitment, in.travel, in.otherOverhead})
        EXPECT_EQ(overhead, 0);
    // The engine's own defaults apply to what the calculator never passes.
    EXPECT_FALSE(in.employmentAllowanceEnabled);
    EXPECT_FALSE(in.isNiExempt || in.isUnder21 || in.isApprentice);
}

TEST(CalculatorFormTest, ABonusAmountIsGivenAsAmountAndAsPercentage) {
    CalculatorForm form;
    form.rate = QStringLiteral("12");
    // The first line is a 10 % percentage bonus paid monthly; the second is a fixed quarterly
    // bonus whose amount text is empty.
    form.bonuses = {{QString(codes::kBonusPercentage), QStringLiteral("10"), QString(codes::kBonusMonthly)},
                    {QString(codes::kBonusFixed), QStringLiteral(""), QString(codes::kBonusQuarterly)}};
    const QList<BonusLine> lines = form.costInputs().bonusLines;
    ASSERT_EQ(lines.size(), 2);
    // For a percentage line the typed number is passed both as bonusAmount and as bonusPercentage,
    // and the frequency code arrives as the text "monthly".
    EXPECT_EQ(lines[0].bonusAmount, 10);
    EXPECT_EQ(lines[0].bonusPercentage, 10);
    EXPECT_EQ(lines[0].bonusFrequency, QStringLiteral("monthly"));
    // Empty amount text gives no amount at all rather than an amount of 0.
    EXPECT_FALSE(lines[1].bonusAmount.has_value());
    // 10 % of 12 x 40 x 52; the empty fixed line adds nothing.
    EXPECT_DOUBLE_EQ(form.evaluate().annual->bonuses, 2496);
}

TEST(CalculatorFormTest, OnlyAPayRateOtherThanZeroGivesAResult) {
    // An empty rate, zero in either spelling and an unreadable rate all count as no pay rate:
    // evaluate gives neither a breakdown nor a problem text.
    for (const char* rate : {"", "0", "0.00", "abc"}) {
        CalculatorForm form;
        form.rate = QString::fromLatin1(rate);
        const CalculatorForm::Result result = form.evaluate();
        EXPECT_FALSE(result.annual.has_value()) << rate;
        EXPECT_TRUE(result.problem.isEmpty()) << rate;
    }
    CalculatorForm form;
    form.rate = QStringLiteral("12");
    ASSERT_TRUE(form.evaluate().annual.has_value());
    // With only the rate set, the form's initial terms give 31,203.60 a year, the figure the
    // productive-time test below breaks into hours.
    EXPECT_DOUBLE_EQ(form.evaluate().annual->totalCost(), 31203.60);
}

TEST(CalculatorFormTest, TermsTheEngineCannotCostGiveAProblemInsteadOfAResult) {
    CalculatorForm inverted;
    inverted.rate = QStringLiteral("12");
    // 60,000 is above the fallback upper threshold of 50,270, so the thresholds are inverted and
    // evaluate returns the engine's refusal text in place of a breakdown.
    inverted.pensionLowerThreshold = QStringLiteral("60000");
    EXPECT_EQ(inverted.evaluate().problem,
              QStringLiteral("Pension lower threshold must not exceed the upper threshold"));
    inverted.pensionBasis = codes::kPensionTotal; // the thresholds no longer count
    EXPECT_TRUE(inverted.evaluate().annual.has_value());

    CalculatorForm noDays;
    noDays.rate = QStringLiteral("12");
    // With zero working days the holiday entitlement cannot be turned into days, so evaluate
    // reports a problem.
    noDays.workingDaysPerWeek = QStringLiteral("0");
    EXPECT_EQ(noDays.evaluate().problem, QStringLiteral("Working days/week must be more than 0"));
    noDays.holidayCalcMethod = codes::kHolidayPercentage; // holiday no longer divides by the days
    EXPECT_TRUE(noDays.evaluate().annual.has_value());
}

TEST(CalculatorFormTest, CompanyDefaultsFillTheirFieldsInShortestDecimalForm) {
    CompanyDefaults defaults;
    // Only four defaults are set; the rest of CompanyDefaults keeps its own values, which still
    // overwrite the matching form fields.
    defaults.defaultWeeklyHours = 37.5;
    defaults.defaultEmployerPensionPct = 5;
    defaults.sspWeeklyRate = 118.75;
    defaults.defaultTraining = 250;
    defaults.defaultPensionBasis = codes::kPensionTotal;
    CalculatorForm form;
    form.rate = QStringLiteral("14");
    form.otherOverhead = QStringLiteral("99");
    form.applyDefaults(defaults);
    // Fractional values keep their digits while whole numbers gain one decimal: 37.5 stays "37.5"
    // but 5 becomes "5.0".
    EXPECT_EQ(form.hoursPerWeek, QStringLiteral("37.5"));
    EXPECT_EQ(form.workingDaysPerWeek, QStringLiteral("5.0"));
    EXPECT_EQ(form.employerPensionPct, QStringLiteral("5.0"));
    EXPECT_EQ(form.niSecondaryThreshold, QStringLiteral("5000.0"));
    // The weekly SSP rate becomes a daily one: 118.75 / 5 = 23.75.
    EXPECT_EQ(form.sspDailyRate, QStringLiteral("23.75"));
    EXPECT_EQ(form.training, QStringLiteral("250.0"));
    // The pension basis code arrives in the form as its text.
    EXPECT_EQ(form.pensionBasis, QStringLiteral("total"));
    // Fields that have no company default keep what was typed.
    EXPECT_EQ(form.rate, QStringLiteral("14"));
    EXPECT_EQ(form.otherOverhead, QStringLiteral("99"));
}

TEST(CalculatorFormTest, ASavedFormLoadsBackWithItsBonusLinesAndTotals) {
    CalculatorForm form;
    form.payType = codes::kPaySalary;
    form.rate = QStringLiteral("2500");
    form.payPeriod = codes::kPeriodMonthly;
    // With the SSP field cleared, toSaved falls back to the 23.35 daily rate, as the saved record
    // shows.
    form.sspDailyRate.clear();
    form.bonuses = {{QString(codes::kBonusFixed), QStringLiteral("150.5"), QString(codes::kBonusQuarterly)},
                    {QString(codes::kBonusPercentage), QString(), QString(codes::kBonusOneOff)}};
    // The breakdown is worked once and handed to toSaved, so the saved totals derive from it.
    const LabourCostBreakdown annual = *form.evaluate().annual;
    const QuickCalculation saved = form.toSaved(QStringLiteral("Site Manager"), QStringLiteral("note"), 7,
                                                annual, QDateTime::currentDateTime());
    EXPECT_EQ(saved.sspDailyRate, 23.35);
    // Bonus lines are stored as a JSON array of objects with type, frequency and amount; empty
    // amount text is stored as null, not as 0 or an empty string.
    EXPECT_EQ(*saved.bonusLines,
              QStringLiteral(R"([{"type":"fixed","frequency":"quarterly","amount":150.5},)"
                             R"({"type":"percentage","frequency":"one_off","amount":null}])"));
    EXPECT_DOUBLE_EQ(saved.totalCostAnnual, annual.totalCost());
    // The saved monthly and weekly totals are the annual total over 12 and over 52.
    EXPECT_DOUBLE_EQ(saved.totalCostMonthly, annual.totalCost() / 12);
    EXPECT_DOUBLE_EQ(saved.totalCostWeekly, annual.totalCost() / 52);

    // fromSaved rebuilds the texts from the stored numbers, so a whole rate returns as "2500.0"
    // rather than the typed "2500".
    const CalculatorForm loaded = CalculatorForm::fromSaved(saved);
    ASSERT_EQ(loaded.bonuses.size(), 2);
    EXPECT_EQ(loaded.bonuses[0].amountText, QStringLiteral("150.5"));
    EXPECT_EQ(loaded.bonuses[0].bonusFrequency, QStringLiteral("quarterly"));
    EXPECT_EQ(loaded.bonuses[1].amountText, QString());
    EXPECT_EQ(loaded.bonuses[1].bonusType, QStringLiteral("percentage"));
    EXPECT_EQ(loaded.rate, QStringLiteral("2500.0"));
    // The round trip keeps everything the engine uses: the loaded form evaluates to the same
    // total.
    EXPECT_DOUBLE_EQ(loaded.evaluate().annual->totalCost(), annual.totalCost());
}

TEST(CalculatorFormTest, BonusLinesThatAreNotAJsonListLoadAsNone) {
    struct Case {
        const char* json;
        int lines;
    };
    // Text that is not JSON and a lone JSON object both give no lines; within a list the number 3
    // is dropped while the empty object still makes a line, so three elements give two lines.
    const Case cases[] = {
        {"not json", 0},
        {R"({"type":"fixed"})", 0},
        {R"([{"amount":"12.5"}, 3, {}])", 2},
    };
    for (const Case& test : cases) {
        QuickCalculation saved;
        saved.payRate = 11;
        saved.bonusLines = QString::fromLatin1(test.json);
        const CalculatorForm form = CalculatorForm::fromSaved(saved);
        EXPECT_EQ(form.bonuses.size(), test.lines) << test.json;
        // A bonus list that cannot be read does not stop the rest of the record from loading.
        EXPECT_EQ(form.rate, QStringLiteral("11.0")) << test.json;
    }
    // Keys left out take their defaults.
    QuickCalculation saved;
    // The amount is a JSON string here, and its text is kept as written.
    saved.bonusLines = QStringLiteral(R"([{"amount":"12.5"}])");
    const BonusEntry entry = CalculatorForm::fromSaved(saved).bonuses.first();
    // A line without a type or a frequency is read as a fixed annual bonus.
    EXPECT_EQ(entry.bonusType, QStringLiteral("fixed"));
    EXPECT_EQ(entry.bonusFrequency, QStringLiteral("annual"));
    EXPECT_EQ(entry.amountText, QStringLiteral("12.5"));
}

// £12 an hour for 40 hours over 5 days with 28 days' holiday costs 31,203.60 a year (with the form's
// initial rates and no overheads), over 2,080 paid and 2,080 - 224 - 64 (8 bank holidays) - 24 (3 sick
// days) = 1,768 productive hours.
TEST(CalculatorFormTest, TheResultCarriesItsCostPerProductiveHourUnderTheFormsOwnProductiveTime) {
    CalculatorForm form;
    form.rate = QStringLiteral("12");
    // Eight bank holidays at 8 hours a day remove 64 hours.
    form.bankHolidayDays = QStringLiteral("8");
    form.expectedSickDays = QStringLiteral("3");
    form.targetMarginPct = QStringLiteral("n/a"); // the 20 % fallback
    const CalculatorForm::Result result = form.evaluate();
    ASSERT_TRUE(result.productiveRate);
    EXPECT_NEAR(result.productiveRate->annualCost, 31203.60, 1e-6);
    EXPECT_DOUBLE_EQ(result.productiveRate->hours.productiveHours, 1768);
    EXPECT_NEAR(*result.productiveRate->costPerProductiveHour, 31203.60 / 1768, 1e-9);
    // The charge-out rate is the cost per productive hour divided by one minus the margin; at 20 %
    // that is a division by 0.8.
    EXPECT_NEAR(*result.productiveRate->chargeOutRate, 31203.60 / 1768 / 0.8, 1e-9);

    form.targetMarginPct = QStringLiteral("100");
    // A 100 % margin would divide by zero, so no charge-out rate is given.
    EXPECT_FALSE(form.evaluate().productiveRate->chargeOutRate);
}

TEST(CalculatorFormTest, TheCompanysProductiveTimeFillsTheFieldsAndASavedFormKeepsThem) {
    ProductiveTimeSettings settings;
    settings.bankHolidayDays = 8;
    settings.trainingDays = 2.5;
    settings.nonProductivePct = 10;
    settings.targetMarginPct = 30;
    settings.overheadRecoveryPct = 5;
    CompanySicknessAverage sickness;
    sickness.daysLost = 7;
    sickness.employees = 3; // 2.33 days each, shown to one decimal
    CalculatorForm form;
    // The settings and the sickness average go in together; the expected sick days are the days
    // lost divided by the employees.
    form.applyProductiveTime({settings, sickness});
    EXPECT_EQ(form.bankHolidayDays, QStringLiteral("8.0"));
    // 7 / 3 = 2.333... is shown as "2.3".
    EXPECT_EQ(form.expectedSickDays, QStringLiteral("2.3"));
    EXPECT_EQ(form.trainingDays, QStringLiteral("2.5"));
    EXPECT_EQ(form.nonProductivePct, QStringLiteral("10.0"));
    EXPECT_EQ(form.targetMarginPct, QStringLiteral("30.0"));
    EXPECT_EQ(form.overheadRecoveryPct, QStringLiteral("5.0"));

    CalculatorForm loaded;
    // takeProductiveTime copies the productive-time texts of another form as they stand.
    loaded.takeProductiveTime(form);
    EXPECT_EQ(loaded.expectedSickDays, QStringLiteral("2.3"));
    EXPECT_EQ(loaded.targetMarginPct, QStringLiteral("30.0"));
}

} // namespace
} // namespace vexlow::test
