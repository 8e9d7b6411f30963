/*
 * Checks how SspReportingService turns statutory sick pay into labour cost. dailyBasePay finds one
 * working day of normal pay for a pay record, and applyReplacement records the pay replaced and
 * the SSP paid, remodelling employer NI and pension on the reduced pay. adjustEmployee reads
 * stored sickness and pay versions for a span and prices each paid day at the version then in
 * force. annualEmployeeCost builds the yearly breakdown with current bonuses and tax-year-to-date
 * SSP. Sums of doubles are compared with tolerances.
 */
#include "support/ssp_fixture.h"

#include "core/errors.h"
#include "core/models/employee.h"
#include "core/sickness/ssp_reporting_service.h"

namespace vexlow::test {
namespace {

using Service = SspReportingService;

// A record on 40 contracted hours a week with 3 % pension on qualifying earnings; callers set the
// pay type, rate, period and working days.
EmploymentRecord payRecord(const QString& payType, double payRate, const QString& payPeriod,
                           double workingDays) {
    EmploymentRecord record;
    record.payType = payType;
    record.payRate = payRate;
    record.payPeriod = payPeriod;
    record.contractedHoursPerWeek = 40;
    record.workingDaysPerWeek = workingDays;
    record.employerPensionPct = 3;
    record.pensionBasis = QStringLiteral("qualifying");
    return record;
}

TEST(SspDailyBasePayTest, OneWorkingDayOfEachPayType) {
    const struct {
        EmploymentRecord record;
        double expected;
    } cases[] = {
        {payRecord(QStringLiteral("hourly"), 12, QStringLiteral("monthly"), 5), 96},
        {payRecord(QStringLiteral("day_rate"), 150, QStringLiteral("weekly"), 3), 150},
        {payRecord(QStringLiteral("salary"), 2600, QStringLiteral("monthly"), 5), 120},
        {payRecord(QStringLiteral("salary"), 500, QStringLiteral("weekly"), 5), 100},
        {payRecord(QStringLiteral("salary"), 2000, QStringLiteral("fortnightly"), 4), 250},
        {payRecord(QStringLiteral("salary"), 31200, QStringLiteral("annual"), 4), 150},
        {payRecord(QStringLiteral("salary"), 2600, QStringLiteral("quarterly"), 5), 120},
    };
    // Worked through: hourly £12 × 40 hours ÷ 5 days = £96; a day rate is the rate itself; £2,600
    // a month × 12 ÷ 52 ÷ 5 = £120; £2,000 a fortnight ÷ 2 ÷ 4 = £250; £31,200 a year ÷ 52 ÷ 4 =
    // £150.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Service::dailyBasePay(c.record), c.expected) << c.record.payType.toStdString();
}

TEST(SspDailyBasePayTest, RefusesRecordsWithoutAKnownDailyPay) {
    const struct {
        EmploymentRecord record;
        QString message;
    } cases[] = {
        {payRecord(QStringLiteral("hourly"), 12, QStringLiteral("monthly"), 0),
         QStringLiteral("Check the employee working days per week.")},
        {payRecord(QStringLiteral("lump_sum"), 5000, QStringLiteral("monthly"), 5),
         QStringLiteral("SSP normal-pay replacement requires an hourly, daily or salary pay record.")},
    };
    // Zero working days and a lump-sum pay type each throw StateError with their own message;
    // returning a value for either is reported as a failure.
    for (const auto& c : cases) {
        try {
            Service::dailyBasePay(c.record);
            ADD_FAILURE() << "accepted: " << c.message.toStdString();
        } catch (const StateError& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

TEST(SspApplyReplacementTest, SspReplacesPayWithoutTouchingOtherLines) {
    EmploymentRecord record = payRecord(QStringLiteral("salary"), 2600, QStringLiteral("monthly"), 5);
    record.isNiExempt = true;
    record.employerPensionPct = 0;
    LabourCostBreakdown before;
    before.basePay = 31200;
    before.employerNi = 1234;
    before.holiday = 3360;
    before.bonuses = 500;
    before.training = 200;
    LabourCostBreakdown stale = before;
    stale.sspCost = 40; // an SSP cost the breakdown carried before is replaced, not added to

    // The last argument gives, in order, the unpaid estimate, the pay replaced, the SSP paid, the
    // SSP that matched no pay, and a scale of 1.
    const LabourCostBreakdown after = Service::applyReplacement(false, stale, standardDefaults(), record,
                                                                false, {12.5, 1200, 246.5, 24.65, 1});

    LabourCostBreakdown expected = before;
    expected.sspCost = 246.5;
    expected.normalPayReplacedBySsp = 1200;
    expected.unpaidSspEstimate = 12.5;
    expected.unmatchedSspPaid = 24.65;
    expectBreakdownNear(after, expected);
    // Only the replaced pay leaves the total and the SSP enters it: 1,200 − 246.50 = 953.50. The
    // unpaid estimate and unmatched SSP stay out, and with NI exemption and no pension those lines
    // keep their values.
    EXPECT_NEAR(before.totalCost() - after.totalCost(), 953.50, 1e-9);
}

TEST(SspApplyReplacementTest, NiAndPensionAreRemodelledOnTheChangedPay) {
    const struct {
        const char* name;
        double basePay, employerNi, pension;
        double replacedPay, replacingSsp, scale;
        bool isUnder21, isApprentice, employmentAllowance, niExempt;
        const char* pensionBasis;
        double pensionPct;
        double expectedNi, expectedPension, expectedReplaced;
    } cases[] = {
        {"annual", 31200, 3930, 748.8, 1200, 246.5, 1, false, false, false, false, "qualifying", 3, 3786.975,
         720.195, 1200},
        {"deduction capped at base pay", 1000, 0, 0, 5000, 100, 1, false, false, false, false, "qualifying",
         3, 0, 0, 1000},
        {"under-21 threshold and pension band scaled to half a year", 30000, 729.75, 660.45, 2000, 500, 0.5,
         true, false, false, false, "qualifying", 3, 504.75, 660.45, 2000},
        {"apprentice threshold", 30000, 729.75, 660.45, 2000, 500, 0.5, false, true, false, false,
         "qualifying", 3, 504.75, 660.45, 2000},
        {"employment allowance scaled", 60000, 3375, 660.45, 10000, 1000, 0.5, false, false, true, false,
         "qualifying", 3, 2025, 660.45, 10000},
        {"NI exempt, total pension basis", 31200, 0, 1560, 1200, 246.5, 1, false, false, false, true, "total",
         5, 0, 1512.325, 1200},
        {"never below zero", 31200, 100, 10, 1200, 246.5, 1, false, false, false, false, "qualifying", 3, 0,
         0, 1200},
    };
    // In the annual case pay falls by 1,200 − 246.50 = 953.50, so NI drops by 15 % of it (3,930 to
    // 3,786.975) and pension by 3 % (748.80 to 720.195); the total-basis case takes 5 % of the
    // same fall from 1,560.
    for (const auto& c : cases) {
        EmploymentRecord record = payRecord(QStringLiteral("salary"), 0, QStringLiteral("monthly"), 5);
        record.isNiExempt = c.niExempt;
        record.pensionBasis = QString::fromLatin1(c.pensionBasis);
        record.employerPensionPct = c.pensionPct;
        CompanyDefaults defaults = standardDefaults();
        defaults.employmentAllowanceEnabled = c.employmentAllowance;
        LabourCostBreakdown breakdown;
        breakdown.basePay = c.basePay;
        breakdown.employerNi = c.employerNi;
        breakdown.pension = c.pension;

        // Replaced pay above basePay is capped at basePay, as the 5,000 against 1,000 case shows.
        const LabourCostBreakdown after =
            Service::applyReplacement(c.isApprentice, breakdown, defaults, record, c.isUnder21,
                                      {0, c.replacedPay, c.replacingSsp, 0, c.scale});
        EXPECT_NEAR(after.employerNi, c.expectedNi, 1e-9) << c.name;
        EXPECT_NEAR(after.pension, c.expectedPension, 1e-9) << c.name;
        EXPECT_EQ(after.normalPayReplacedBySsp, c.expectedReplaced) << c.name;
        // basePay itself is left as it was in each case; the replacement is carried in
        // normalPayReplacedBySsp.
        EXPECT_EQ(after.basePay, c.basePay) << c.name;
    }
}

class SspAdjustEmployeeTest : public SspFixture {
protected:
    // £31,200 a year with NI 15 % above £5,000 and pension 3 % above £6,240.
    static LabourCostBreakdown annualBreakdown() {
        LabourCostBreakdown breakdown;
        breakdown.basePay = 31200;
        breakdown.employerNi = 3930;
        breakdown.pension = 748.8;
        return breakdown;
    }

    // Runs adjustEmployee from midnight of from to midnight of to, starting from annualBreakdown
    // each time so spans do not build on one another.
    LabourCostBreakdown adjust(const EmploymentRecord& current, const QDate& from, const QDate& to) {
        return Service::adjustEmployee(db(), false, m_companyId, annualBreakdown(), current,
                                       standardDefaults(), m_employeeId,
                                       {midnight(from), midnight(to), false, 1});
    }

    static Sickness paid(const QList<QDate>& days, double amount) {
        // days must not be empty: its first and last entries become the record's start and end,
        // and the same days are its SSP days.
        return {days.first(), days.last(), amount, QStringLiteral("paid"), QStringLiteral("standard"),
                days,         std::nullopt};
    }
};

TEST_F(SspAdjustEmployeeTest, EachPaidDayReplacesThePayOfTheVersionThenInForce) {
    store(version(12, QDate(2025, 4, 6), false));                            // £96 a day
    const EmploymentRecord current = store(version(15, QDate(2026, 4, 20))); // £120 a day from 20 April
    // 13 to 24 April 2026 holds ten weekdays, five before the £120 version starts on 20 April and
    // five from it, at £24.65 of SSP each.
    addSickness(paid(weekdaysBetween(QDate(2026, 4, 13), QDate(2026, 4, 24)), 246.50));
    Sickness estimate = paid({QDate(2026, 6, 1)}, 24.65);
    // An estimate is kept apart as unpaidSspEstimate rather than replacing any pay.
    estimate.status = QStringLiteral("estimate");
    addSickness(estimate);

    const struct {
        QDate from, to;
        double replaced, ssp, unpaid;
    } spans[] = {
        {QDate(2026, 4, 6), QDate(2027, 4, 5), 5 * 96 + 5 * 120, 246.50, 24.65},
        {QDate(2026, 4, 20), QDate(2026, 4, 22), 3 * 120, 73.95, 0},
        {QDate(2026, 5, 1), QDate(2026, 5, 31), 0, 0, 0},
    };
    // Over the whole tax year 5 × 96 + 5 × 120 = 1,080 is replaced against 246.50; over 20 to 22
    // April 3 × 120 = 360 against 3 × 24.65 = 73.95; May has no sickness.
    for (const auto& span : spans) {
        const LabourCostBreakdown after = adjust(current, span.from, span.to);
        const std::string name = span.from.toString(Qt::ISODate).toStdString();
        EXPECT_DOUBLE_EQ(after.normalPayReplacedBySsp, span.replaced) << name;
        EXPECT_DOUBLE_EQ(after.sspCost, span.ssp) << name;
        EXPECT_DOUBLE_EQ(after.unpaidSspEstimate, span.unpaid) << name;
        EXPECT_EQ(after.unmatchedSspPaid, 0) << name;
        // NI and pension fall by 15 % and 3 % of the net change; for the year, 1,080 − 246.50 =
        // 833.50 takes 125.025 off NI.
        EXPECT_NEAR(after.employerNi, 3930 - (span.replaced - span.ssp) * 0.15, 1e-9) << name;
        EXPECT_NEAR(after.pension, 748.8 - (span.replaced - span.ssp) * 0.03, 1e-9) << name;
    }
}

TEST_F(SspAdjustEmployeeTest, SspThatCannotBeSetAgainstPayStaysOutOfTheTotal) {
    store(version(12, QDate(2026, 4, 20), false));
    EmploymentRecord lumpSum = version(5000, QDate(2026, 6, 15));
    lumpSum.payType = QStringLiteral("lump_sum");
    const EmploymentRecord current = store(lumpSum);
    // The first week has no pay version in force, so none of the record's days are replaced.
    addSickness(paid(weekdaysBetween(QDate(2026, 4, 13), QDate(2026, 4, 24)), 246.50));
    // A paid record without SSP days cannot be matched to any day's pay.
    Sickness withoutDays = paid({QDate(2026, 5, 4)}, 50.00);
    withoutDays.sspDays.reset();
    addSickness(withoutDays);
    addSickness(paid({QDate(2026, 6, 1)}, 24.65));  // £96 of hourly pay replaced
    addSickness(paid({QDate(2026, 6, 16)}, 24.65)); // no daily pay on a lump sum

    const LabourCostBreakdown after = adjust(current, QDate(2026, 4, 6), QDate(2027, 4, 5));
    // Unmatched SSP is 246.50 + 50.00 + 24.65 = 321.15: the April record counts in full even
    // though its second week falls under the £12 version.
    EXPECT_DOUBLE_EQ(after.unmatchedSspPaid, 321.15);
    EXPECT_DOUBLE_EQ(after.sspCost, 24.65);
    EXPECT_DOUBLE_EQ(after.normalPayReplacedBySsp, 96);
    // Only the 1 June day changes the total: £96 replaced by £24.65, with NI and pension at 15 %
    // and 3 % on top, so 71.35 × 1.18 = 84.193.
    EXPECT_NEAR(after.totalCost(), annualBreakdown().totalCost() - (96 - 24.65) * 1.18, 1e-9);
}

TEST_F(SspAdjustEmployeeTest, AnnualCostCarriesCurrentBonusesAndSspOfTheTaxYearToDate) {
    // £12 an hour over 40 hours and 52 weeks gives the £24,960 base pay checked below.
    EmploymentRecord current = store(version(12, QDate(2025, 4, 6)));
    addBonus(*current.id, 250, true);
    // Only the bonus added with true counts; the £1,000 one is absent from the bonuses total of
    // 250.
    addBonus(*current.id, 1000, false);
    addSickness(paid({QDate(2026, 5, 11), QDate(2026, 5, 12)}, 49.30));
    addSickness(paid({QDate(2026, 3, 30)}, 23.75)); // the previous tax year
    // now is 30 June 2026, so the tax year to date starts on 6 April; the reduced NI works out at
    // 2,994 − 142.70 × 0.15 = 2,972.595.
    const QDateTime now(QDate(2026, 6, 30), QTime(12, 0));
    // £24,960 a year: NI 2,994.00 and pension 561.60 before two days of £96 are replaced by £49.30.
    const double reducedNi = 2994 - (192 - 49.30) * 0.15;

    const struct {
        QDate dateOfBirth;
        bool isApprentice;
        double expectedNi;
    } cases[] = {
        {QDate(1986, 1, 1), false, reducedNi},
        {QDate(2006, 1, 1), false, 0},         // 20: under-21 relief
        {QDate(2002, 1, 1), true, 0},          // 24: apprentice relief
        {QDate(2001, 6, 30), true, reducedNi}, // 25 today: no relief
    };
    // Age is counted on the date of now, a birthday on that very date already counting; current is
    // changed in place, and the pension check is the same for every case.
    for (const auto& c : cases) {
        Employee employee;
        employee.id = m_employeeId;
        employee.dateOfBirth = midnight(c.dateOfBirth);
        current.isApprentice = c.isApprentice;

        const LabourCostBreakdown cost =
            Service::annualEmployeeCost(db(), employee, current, standardDefaults(), now);
        const std::string name = c.dateOfBirth.toString(Qt::ISODate).toStdString();
        EXPECT_NEAR(cost.employerNi, c.expectedNi, 1e-9) << name;
        EXPECT_DOUBLE_EQ(cost.basePay, 24960) << name;
        EXPECT_DOUBLE_EQ(cost.bonuses, 250) << name;
        EXPECT_DOUBLE_EQ(cost.holiday, 2688) << name;
        EXPECT_NEAR(cost.pension, 561.6 - (192 - 49.30) * 0.03, 1e-9) << name;
        EXPECT_DOUBLE_EQ(cost.sspCost, 49.30) << name;
        EXPECT_DOUBLE_EQ(cost.normalPayReplacedBySsp, 192) << name;
        EXPECT_EQ(cost.unmatchedSspPaid, 0) << name;
    }
}

} // namespace
} // namespace vexlow::test
