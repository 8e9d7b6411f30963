/*
 * Drives the quick calculator form through the fixture helpers, which type into fields and choose
 * dropdown values by object name, then reads back the cost breakdown, which dependent rows are
 * visible, and the stored database row. Company defaults, saving, reset and report generation are
 * each checked through what the screen shows or writes. The test class adds three readers: the
 * empty-state message, whether a button is enabled, and the breakdown's section title. Every test
 * calls openScreen, and any company or defaults a test needs are added before that call.
 */
#include "calculator_fixture.h"
#include "core/utils/date_time.h"
#include "shared/controls/vx_dropdown.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

namespace vexlow::test {
namespace {

class CalculatorTabTest : public CalculatorFixture {
protected:
    // Returns an empty string both when the empty-state widget is missing and when it is hidden,
    // so comparing with QString() means the breakdown is showing.
    QString emptyMessage() const {
        auto* empty = m_screen->findChild<QWidget*>(QStringLiteral("results-empty"));
        if (!empty || !empty->isVisibleTo(m_screen))
            return {};
        return empty->findChild<QLabel*>(QStringLiteral("empty-message"))->text();
    }
    bool enabled(const QString& button) const { return find<QAbstractButton>(button)->isEnabled(); }
    // Matches on the prefix because the suffix after the dash, MONTHLY or WEEKLY, follows the
    // results-period choice; returns empty when no label matches.
    QString sectionTitle() const {
        for (QLabel* label : m_screen->findChildren<QLabel*>())
            if (label->text().startsWith(QStringLiteral("Cost Breakdown")))
                return label->text();
        return {};
    }
};

TEST_F(CalculatorTabTest, WithoutARateTheEmptyStateShowsAndNothingCanBeSavedOrPrinted) {
    openScreen();
    // A blank rate and zero written in either form all count as no rate at all.
    for (const QString& rate : {QString(), QStringLiteral("0"), QStringLiteral("0.00")}) {
        type(QStringLiteral("pay-rate"), rate);
        EXPECT_EQ(emptyMessage(), QStringLiteral("Enter a pay rate to see the cost breakdown"))
            << rate.toStdString();
        EXPECT_FALSE(enabled(QStringLiteral("calculator-save")));
        EXPECT_FALSE(enabled(QStringLiteral("generate-report")));
    }
    // The currency field takes no minus sign.
    type(QStringLiteral("pay-rate"), QStringLiteral("-12"));
    // Once the minus is dropped the rate is 12, which is enough for the breakdown to replace the
    // empty state and for saving and printing to be allowed.
    EXPECT_EQ(text(QStringLiteral("pay-rate")), QStringLiteral("12"));
    EXPECT_EQ(emptyMessage(), QString());
    EXPECT_TRUE(enabled(QStringLiteral("calculator-save")));
    EXPECT_TRUE(enabled(QStringLiteral("generate-report")));
}

TEST_F(CalculatorTabTest, TheRatesAnnualEquivalentFollowsThePayTermsAsTheyAreTyped) {
    openScreen();
    // Reads the label only while it is shown, so a hidden label that still holds old text counts
    // as nothing.
    const auto annualPay = [this] {
        return isShown(QStringLiteral("annual-pay")) ? find<QLabel>(QStringLiteral("annual-pay"))->text()
                                                     : QString();
    };
    EXPECT_EQ(annualPay(), QString()) << "nothing while no rate is typed";

    choose(QStringLiteral("pay-type"), QStringLiteral("salary"));
    type(QStringLiteral("pay-rate"), QStringLiteral("100000"));
    // 100,000 x 12 months gives 1,200,000; after the switch to annual, the rate is taken as it
    // stands.
    EXPECT_EQ(annualPay(), QStringLiteral("= £1,200,000.00 a year")) << "a monthly salary by default";
    choose(QStringLiteral("pay-period"), QStringLiteral("annual"));
    EXPECT_EQ(annualPay(), QStringLiteral("= £100,000.00 a year"));

    choose(QStringLiteral("pay-type"), QStringLiteral("hourly"));
    type(QStringLiteral("pay-rate"), QStringLiteral("12"));
    type(QStringLiteral("hours-per-week"), QStringLiteral("30"));
    EXPECT_EQ(annualPay(), QStringLiteral("= £18,720.00 a year")) << "12 x 30 hours x 52 weeks";

    // Clearing the rate hides the annual figure again even though the hours stay typed.
    type(QStringLiteral("pay-rate"), QString());
    EXPECT_EQ(annualPay(), QString());
}

TEST_F(CalculatorTabTest, TheBreakdownShowsItsRowsInOrderAndTotalsEveryComponent) {
    openScreen();
    // With only a rate of 12 and the initial 40 hours, monthly base pay is 12 x 40 x 52 / 12 =
    // 2,080.
    type(QStringLiteral("pay-rate"), QStringLiteral("12"));
    EXPECT_EQ(sectionTitle(), QStringLiteral("Cost Breakdown — MONTHLY"));
    EXPECT_EQ(costLabels(),
              (QStringList{QStringLiteral("Base pay"), QStringLiteral("Employer NI"),
                           QStringLiteral("Pension contribution"), QStringLiteral("Holiday provision")}));
    EXPECT_EQ(costAmounts().first(), QStringLiteral("£2,080.00"));
    EXPECT_EQ(costTotal(), QStringLiteral("£2,600.30"));
    // 2,600.30 / 2,080 is about 1.2501, shown to one decimal as 25.0% above base.
    EXPECT_EQ(find<QLabel>(QStringLiteral("cost-above-base"))->text(),
              QStringLiteral("True cost is 25.0% above base pay"));

    // Overtime, tools and sick days each add a row: overtime directly after base pay, and tools
    // and SSP after holiday provision.
    type(QStringLiteral("overtime-hours"), QStringLiteral("5"));
    type(QStringLiteral("tools"), QStringLiteral("520"));
    type(QStringLiteral("sick-days"), QStringLiteral("2"));
    // Switching to weekly rescales every row and changes the title without anything being retyped.
    choose(QStringLiteral("results-period"), QStringLiteral("weekly"));
    EXPECT_EQ(sectionTitle(), QStringLiteral("Cost Breakdown — WEEKLY"));
    EXPECT_EQ(
        costLabels(),
        (QStringList{QStringLiteral("Base pay"), QStringLiteral("Overtime"), QStringLiteral("Employer NI"),
                     QStringLiteral("Pension contribution"), QStringLiteral("Holiday provision"),
                     QStringLiteral("Tools / equipment"), QStringLiteral("Est. SSP cost")}));
    // 1.5 x 12 x 5 a week; tools 520 / 52; SSP 2 x 24.65 / 52.
    EXPECT_EQ(costAmounts().at(1), QStringLiteral("£90.00"));
    // Indexes follow the label list above: 1 is Overtime, 5 is tools and 6 is SSP; 520 / 52 is
    // exactly 10, and 49.30 / 52 is about 0.948, shown as 0.95.
    EXPECT_EQ(costAmounts().at(5), QStringLiteral("£10.00"));
    EXPECT_EQ(costAmounts().at(6), QStringLiteral("£0.95"));
}

TEST_F(CalculatorTabTest, RowsFollowTheChoicesTheyDependOn) {
    openScreen();
    EXPECT_FALSE(isShown(QStringLiteral("pay-period")));
    EXPECT_FALSE(isShown(QStringLiteral("overtime-multiplier")));
    EXPECT_TRUE(isShown(QStringLiteral("holiday-entitlement")));
    EXPECT_TRUE(isShown(QStringLiteral("pension-lower")));

    // Any overtime hours show the multiplier, which starts on its 1.5x option.
    type(QStringLiteral("overtime-hours"), QStringLiteral("2"));
    ASSERT_TRUE(isShown(QStringLiteral("overtime-multiplier")));
    EXPECT_EQ(find<VxDropdown>(QStringLiteral("overtime-multiplier"))->currentText(),
              QStringLiteral("1.5x (T & H)"));
    // Text that is not a number counts as no overtime, so the multiplier hides again.
    type(QStringLiteral("overtime-hours"), QStringLiteral("none"));
    EXPECT_FALSE(isShown(QStringLiteral("overtime-multiplier")));

    // Salary shows the pay period, the percentage holiday method hides the entitlement field, and
    // the total pension basis hides both earnings limits.
    choose(QStringLiteral("pay-type"), QStringLiteral("salary"));
    choose(QStringLiteral("holiday-method"), QStringLiteral("percentage"));
    choose(QStringLiteral("pension-basis"), QStringLiteral("total"));
    EXPECT_TRUE(isShown(QStringLiteral("pay-period")));
    EXPECT_FALSE(isShown(QStringLiteral("holiday-entitlement")));
    EXPECT_FALSE(isShown(QStringLiteral("pension-lower")));
    EXPECT_FALSE(isShown(QStringLiteral("pension-upper")));
}

TEST_F(CalculatorTabTest, AnEmptiedSspDailyRateCostsTheSickDaysAtTheFallbackRate) {
    openScreen();
    // Annual SSP is 10 days x 23.35 = 233.50, so an emptied daily rate falls back to 23.35, not to
    // zero or to the 24.65 the field started with.
    type(QStringLiteral("pay-rate"), QStringLiteral("12"));
    type(QStringLiteral("sick-days"), QStringLiteral("10"));
    type(QStringLiteral("ssp-daily-rate"), QString());
    choose(QStringLiteral("results-period"), QStringLiteral("annual"));
    EXPECT_EQ(costLabels().last(), QStringLiteral("Est. SSP cost"));
    EXPECT_EQ(costAmounts().last(), QStringLiteral("£233.50"));
}

TEST_F(CalculatorTabTest, CompanyDefaultsFillTheFormWhenItOpensAndWhenTheBoxIsTicked) {
    // The company's first defaults set 40 hours and an SSP week of 123.25; a second version,
    // effective from tomorrow, adds travel of 300.
    CompanyDefaults defaults;
    defaults.defaultWeeklyHours = 40;
    defaults.sspWeeklyRate = 123.25;
    const qint64 company = addCompany(QStringLiteral("Gaffer Building Services"), defaults);
    defaults.companyId = company;
    defaults.defaultTravel = 300; // overheads are set on a later version; a new company starts without them
    defaults.effectiveDate = QDateTime::currentDateTime().addDays(1);
    state.updateCompanyDefaults(defaults);
    openScreen();
    // The company name is cut to its first 13 characters followed by three dots.
    EXPECT_EQ(find<QLabel>(QStringLiteral("defaults-company"))->text(), QStringLiteral("Gaffer Buildi..."));
    // Values filled from defaults are written with one decimal, as 40.0, unlike the initial 40;
    // the daily SSP is 123.25 spread over five days, 24.65.
    EXPECT_EQ(text(QStringLiteral("hours-per-week")), QStringLiteral("40.0"));
    EXPECT_EQ(text(QStringLiteral("ssp-daily-rate")), QStringLiteral("24.65"));
    EXPECT_EQ(text(QStringLiteral("travel")), QStringLiteral("300.0"));

    // Ticking the box refills the hours with 40.0, while the other overhead typed as 75 stays,
    // since no default is set for it.
    type(QStringLiteral("hours-per-week"), QStringLiteral("20"));
    type(QStringLiteral("other-overhead"), QStringLiteral("75"));
    auto* box = find<QCheckBox>(QStringLiteral("use-company-defaults"));
    box->click();
    EXPECT_EQ(text(QStringLiteral("hours-per-week")), QStringLiteral("40.0"));
    EXPECT_EQ(text(QStringLiteral("other-overhead")), QStringLiteral("75"));
    // Clearing the box changes nothing; editing a field leaves it ticked.
    type(QStringLiteral("hours-per-week"), QStringLiteral("30"));
    EXPECT_TRUE(box->isChecked());
    box->click();
    EXPECT_EQ(text(QStringLiteral("hours-per-week")), QStringLiteral("30"));
}

TEST_F(CalculatorTabTest, WithoutACompanyTheFormKeepsItsInitialValues) {
    openScreen();
    // Without a company the hours keep the unformatted 40, and the note quotes the 123.25 weekly
    // rate behind the initial daily 24.65.
    EXPECT_EQ(find<QLabel>(QStringLiteral("defaults-company"))->text(),
              QStringLiteral("No company selected"));
    EXPECT_EQ(text(QStringLiteral("hours-per-week")), QStringLiteral("40"));
    EXPECT_EQ(text(QStringLiteral("ssp-daily-rate")), QStringLiteral("24.65"));
    EXPECT_TRUE(find<QLabel>(QStringLiteral("ssp-note"))
                    ->text()
                    .startsWith(QStringLiteral("SSP: lower of £123.25/week")));
}

// A company whose statutory rates moved on sees its own SSP rate, in the note as in the daily rate.
TEST_F(CalculatorTabTest, TheSspNoteAndDailyRateFollowTheCompanysRatesInForce) {
    // Only the later version, effective from tomorrow, raises the SSP week to 130, and the screen
    // uses it: 130 over five days gives 26.00.
    CompanyDefaults defaults;
    const qint64 company = addCompany(QStringLiteral("Gaffer Building Services"), defaults);
    defaults.companyId = company;
    defaults.sspWeeklyRate = 130;
    defaults.effectiveDate = QDateTime::currentDateTime().addDays(1);
    state.updateCompanyDefaults(defaults);
    openScreen();
    EXPECT_EQ(text(QStringLiteral("ssp-daily-rate")), QStringLiteral("26.00"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("ssp-note"))->text(),
              QStringLiteral("SSP: lower of £130.00/week or 80% of average weekly earnings. Enter the "
                             "appropriate daily amount; this is a cost estimate."));
}

TEST_F(CalculatorTabTest, BonusLinesCountOnceTheyHaveAnAmountAndResetRemovesThem) {
    openScreen();
    // Overtime and 35 hours are set here so that the reset below can be seen to clear some fields
    // and keep others.
    type(QStringLiteral("pay-rate"), QStringLiteral("12"));
    type(QStringLiteral("overtime-hours"), QStringLiteral("3"));
    type(QStringLiteral("hours-per-week"), QStringLiteral("35"));
    click(QStringLiteral("add-bonus-line"));
    // A line with no amount is listed but adds no Bonus provision row until an amount is typed.
    EXPECT_EQ(m_screen->findChildren<QWidget*>(QStringLiteral("bonus-line")).size(), 1);
    EXPECT_FALSE(costLabels().contains(QStringLiteral("Bonus provision")));

    type(QStringLiteral("bonus-amount"), QStringLiteral("120"));
    choose(QStringLiteral("results-period"), QStringLiteral("annual"));
    ASSERT_TRUE(costLabels().contains(QStringLiteral("Bonus provision")));
    EXPECT_EQ(costAmounts().at(costLabels().indexOf(QStringLiteral("Bonus provision"))),
              QStringLiteral("£120.00"));

    // Removing the only line also drops its row from the breakdown.
    click(QStringLiteral("bonus-remove"));
    EXPECT_TRUE(m_screen->findChildren<QWidget*>(QStringLiteral("bonus-line")).isEmpty());
    EXPECT_FALSE(costLabels().contains(QStringLiteral("Bonus provision")));

    click(QStringLiteral("add-bonus-line"));
    // Reset clears the rate, puts overtime back to 0 and drops bonus lines, but keeps the 35 hours
    // typed earlier.
    click(QStringLiteral("calculator-reset"));
    EXPECT_EQ(text(QStringLiteral("pay-rate")), QString());
    EXPECT_EQ(text(QStringLiteral("overtime-hours")), QStringLiteral("0"));
    EXPECT_TRUE(m_screen->findChildren<QWidget*>(QStringLiteral("bonus-line")).isEmpty());
    EXPECT_EQ(text(QStringLiteral("hours-per-week")), QStringLiteral("35"));
    EXPECT_EQ(emptyMessage(), QStringLiteral("Enter a pay rate to see the cost breakdown"));
}

TEST_F(CalculatorTabTest, SavingStoresEveryInputAndTheTotalsOfOneAnnualBreakdown) {
    // Nothing selects this company explicitly, yet the saved row must point to it.
    const qint64 company = addCompany(QStringLiteral("Alpha Ltd"));
    openScreen();
    type(QStringLiteral("pay-rate"), QStringLiteral("12"));
    // Text is not taken in the working-days field, so the stored value is still 5, and the emptied
    // SSP rate is stored as the 23.35 fallback.
    type(QStringLiteral("working-days"), QStringLiteral("four"));
    type(QStringLiteral("ssp-daily-rate"), QString());
    // The weekly view is chosen to show that the stored totals do not depend on it.
    choose(QStringLiteral("results-period"), QStringLiteral("weekly"));
    // One millisecond is taken off because created_at keeps milliseconds, so a save within the
    // same millisecond still compares as not earlier.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    // A label of two spaces is accepted and stored as typed, and the newline in the description
    // survives.
    saveAs(QStringLiteral("  "), QStringLiteral("Two lines\nof notes"));

    EXPECT_EQ(notice(), QStringLiteral("Calculation saved"));
    const Row row = onlyRow(QStringLiteral("SELECT * FROM quick_calculations"));
    EXPECT_EQ(row.value(QStringLiteral("company_id")).toLongLong(), company);
    EXPECT_EQ(row.value(QStringLiteral("label")).toString(), QStringLiteral("  "));
    EXPECT_EQ(row.value(QStringLiteral("description")).toString(), QStringLiteral("Two lines\nof notes"));
    EXPECT_EQ(row.value(QStringLiteral("pay_type")).toString(), QStringLiteral("hourly"));
    EXPECT_EQ(row.value(QStringLiteral("pay_rate")).toDouble(), 12);
    EXPECT_EQ(row.value(QStringLiteral("working_days_per_week")).toDouble(), 5);
    EXPECT_EQ(row.value(QStringLiteral("ssp_daily_rate")).toDouble(), 23.35);
    EXPECT_EQ(row.value(QStringLiteral("bonus_lines")).toString(), QStringLiteral("[]"));
    // 31,203.60 is 12 x 2,600.30, the monthly total for a rate of 12; the monthly and weekly
    // totals are the annual total divided by 12 and by 52.
    EXPECT_DOUBLE_EQ(row.value(QStringLiteral("total_cost_annual")).toDouble(), 31203.60);
    EXPECT_DOUBLE_EQ(row.value(QStringLiteral("total_cost_monthly")).toDouble(), 31203.60 / 12);
    EXPECT_DOUBLE_EQ(row.value(QStringLiteral("total_cost_weekly")).toDouble(), 31203.60 / 52);
    EXPECT_TRUE(row.value(QStringLiteral("employment_allowance_enabled")).toLongLong() == 0);
    const QString createdAt = row.value(QStringLiteral("created_at")).toString();
    EXPECT_EQ(createdAt.size(), 23) << createdAt.toStdString(); // yyyy-MM-ddTHH:mm:ss.zzz, local
    EXPECT_GE(*parseIsoDateTime(createdAt), before);
}

TEST_F(CalculatorTabTest, ACancelledOrUnlabelledSaveStoresNothing) {
    openScreen();
    type(QStringLiteral("pay-rate"), QStringLiteral("12"));
    bool saveEnabled = true;
    // The handler is set up before the click that opens the modal dialog; with no label typed, the
    // dialog's save button is off.
    whenModal([&saveEnabled](QWidget* dialog) {
        saveEnabled = dialog->findChild<QAbstractButton*>(QStringLiteral("calculation-save"))->isEnabled();
        QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("dialog-cancel")),
                          Qt::LeftButton);
    });
    click(QStringLiteral("calculator-save"));
    EXPECT_FALSE(saveEnabled);
    EXPECT_EQ(rowsIn("quick_calculations"), 0);
    EXPECT_EQ(notice(), QString());
}

TEST_F(CalculatorTabTest, AFailedSaveSaysWhyInsteadOfClaimingSuccess) {
    openScreen();
    // The trigger aborts every insert with its own message, and the notice is expected to repeat
    // that message after its prefix.
    db().execute(QStringLiteral("CREATE TRIGGER no_saves BEFORE INSERT ON quick_calculations "
                                "BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
    type(QStringLiteral("pay-rate"), QStringLiteral("12"));
    saveAs(QStringLiteral("Joiner"));
    EXPECT_EQ(notice(), QStringLiteral("Could not save calculation: disk is full"));
    EXPECT_EQ(rowsIn("quick_calculations"), 0);
}

TEST_F(CalculatorTabTest, GenerateReportHandsOverTheEstimateOfTheFiguresShown) {
    Company company;
    company.name = QStringLiteral("Alpha Ltd");
    company.tradingName = QStringLiteral("Alpha Roofing");
    // A trading name is set so the estimate can be seen to use it instead of the registered name.
    state.addCompany(company, {});
    openScreen();
    type(QStringLiteral("pay-rate"), QStringLiteral("1234.5"));
    choose(QStringLiteral("results-period"), QStringLiteral("fortnightly"));
    click(QStringLiteral("generate-report"));

    // The estimates list records what generate-report hands over, so exactly one entry means one
    // hand-over.
    ASSERT_EQ(estimates.size(), 1);
    const CalculatorEstimate& estimate = estimates.first();
    EXPECT_EQ(estimate.companyName, QStringLiteral("Alpha Roofing"));
    EXPECT_EQ(estimate.period, QStringLiteral("fortnightly"));
    // Annual base pay is 1,234.5 x 40 hours x 52 weeks = 2,567,760, whatever the fortnightly view
    // shows.
    EXPECT_DOUBLE_EQ(estimate.annual.basePay, 1234.5 * 40 * 52);
    QStringList summary;
    // Each input line is joined as "label: value", so the whole summary is compared, order
    // included.
    for (const CalculatorEstimate::InputLine& line : estimate.inputSummary)
        summary.append(line.label + QStringLiteral(": ") + line.value);
    EXPECT_EQ(summary,
              (QStringList{QStringLiteral("Pay type: hourly"), QStringLiteral("Pay rate: £1,234.50 / hourly"),
                           QStringLiteral("Hours per week: 40.0"), QStringLiteral("Working days/week: 5.0"),
                           QStringLiteral("Holiday: 28.0 days"),
                           QStringLiteral("Employer pension: 3.0% (qualifying)"),
                           QStringLiteral("NI rate: 15.0%")}));
}

} // namespace
} // namespace vexlow::test
