/*
 * Tests PeriodCostService::computePeriodCost, which splits a period into one band per employment
 * record version it overlaps, clipped to the period, and costs each band at the record's annual
 * breakdown × days / 365.25. It also tests sumBreakdowns, which adds breakdowns field by field.
 * The fixture employee has a £12 record from 1 January 2023, no longer current, replaced by a £13
 * record from 1 July 2023. Two bonuses sit on the first record, and only the current one is
 * costed.
 */
#include "support/ssp_fixture.h"

#include "core/models/employee.h"
#include "core/reporting/period_cost_service.h"

namespace vexlow::test {
namespace {

using Service = PeriodCostService;

class PeriodCostServiceTest : public SspFixture {
protected:
    void SetUp() override {
        SspFixture::SetUp();
        m_first = store(version(12, QDate(2023, 1, 1), false));
        m_second = store(version(13, QDate(2023, 7, 1)));
        addBonus(*m_first.id, 365.25, true);
        addBonus(*m_first.id, 1000, false);
    }

    // The reference time is fixed at 1 June 2024, after both records start, and the Employee
    // carries only its id.
    QList<CostBand> bands(const QDate& from, const QDate& to) {
        Employee employee;
        employee.id = m_employeeId;
        return Service::computePeriodCost(db(), m_companyId, midnight(from), midnight(to), standardDefaults(),
                                          employee, m_employeeId, QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
    }

    // The annual cost of an hourly rate at 40 hours over 5 days with 28 days holiday, scaled to `days`.
    static LabourCostBreakdown expectedFor(double hourlyRate, int days, double annualBonuses) {
        // Base pay is 40 hours × 52 weeks. NI is 15 % above 5,000, pension 3 % above 6,240, and
        // holiday 28 days of 8 hours, all under the standard defaults.
        const double basePay = hourlyRate * 40 * 52;
        // With 365.25 days as the year, a £365.25 bonus costs exactly £1 a day, which is why the
        // first band's bonuses equal its 181 days.
        const double fraction = days / 365.25;
        LabourCostBreakdown expected;
        expected.basePay = basePay * fraction;
        expected.employerNi = (basePay - 5000) * 0.15 * fraction;
        expected.pension = (basePay - 6240) * 0.03 * fraction;
        expected.holiday = hourlyRate * 8 * 28 * fraction;
        expected.bonuses = annualBonuses * fraction;
        return expected;
    }

    EmploymentRecord m_first;
    EmploymentRecord m_second;
};

TEST_F(PeriodCostServiceTest, EachPayVersionIsCostedForItsOwnDays) {
    const QList<CostBand> year = bands(QDate(2023, 1, 1), QDate(2023, 12, 31));

    ASSERT_EQ(year.size(), 2);
    EXPECT_EQ(year[0].record.id, m_first.id);
    EXPECT_EQ(year[0].start, QDate(2023, 1, 1));
    EXPECT_EQ(year[0].end, QDate(2023, 6, 30));
    // 31 + 28 + 31 + 30 + 31 + 30 = 181 days, up to the day before the second record; July to
    // December is 184.
    EXPECT_EQ(year[0].days, 181);
    expectBreakdownNear(year[0].breakdown, expectedFor(12, 181, 365.25));
    EXPECT_NEAR(year[0].breakdown.bonuses, 181, 1e-9); // the current bonus line only, for 181 days
    EXPECT_EQ(year[1].record.id, m_second.id);
    EXPECT_EQ(year[1].start, QDate(2023, 7, 1));
    EXPECT_EQ(year[1].end, QDate(2023, 12, 31));
    EXPECT_EQ(year[1].days, 184);
    expectBreakdownNear(year[1].breakdown, expectedFor(13, 184, 0));

    const LabourCostBreakdown total = Service::sumBreakdowns({year[0].breakdown, year[1].breakdown});
    EXPECT_NEAR(total.totalCost(),
                expectedFor(12, 181, 365.25).totalCost() + expectedFor(13, 184, 0).totalCost(), 1e-6);
}

TEST_F(PeriodCostServiceTest, PeriodClipsTheBands) {
    // The period opens two months before the first record, so the band starts on the record's own
    // date and counts 31 + 28 + 31 = 90 days.
    const QList<CostBand> spring = bands(QDate(2022, 11, 1), QDate(2023, 3, 31));
    ASSERT_EQ(spring.size(), 1);
    EXPECT_EQ(spring[0].start, QDate(2023, 1, 1));
    EXPECT_EQ(spring[0].days, 90);

    const QList<CostBand> summer = bands(QDate(2023, 6, 1), QDate(2023, 8, 31));
    ASSERT_EQ(summer.size(), 2);
    // June (30 days) falls under the first record, and July and August (62 days) under the second.
    EXPECT_EQ(summer[0].days, 30);
    EXPECT_EQ(summer[1].days, 62);

    // A period before every record yields no bands at all, not a zero band.
    EXPECT_TRUE(bands(QDate(2022, 1, 1), QDate(2022, 12, 31)).isEmpty());
}

TEST_F(PeriodCostServiceTest, ConfirmedSspReplacesPayInsideItsBandOnly) {
    const QList<QDate> sickDays{QDate(2023, 8, 7), QDate(2023, 8, 8)};
    // Two paid sick days, Monday 7 and Tuesday 8 August 2023, inside the second band, with £40 of
    // SSP.
    addSickness({sickDays.first(), sickDays.last(), 40.00, QStringLiteral("paid"), QStringLiteral("manual"),
                 sickDays, std::nullopt});

    const QList<CostBand> year = bands(QDate(2023, 1, 1), QDate(2023, 12, 31));
    ASSERT_EQ(year.size(), 2);
    EXPECT_EQ(year[0].breakdown.sspCost, 0);
    expectBreakdownNear(year[0].breakdown, expectedFor(12, 181, 365.25));

    LabourCostBreakdown expected = expectedFor(13, 184, 0);
    expected.sspCost = 40;
    // Each day replaced is 8 hours at £13 = £104. NI and pension fall by their rates on the 208 −
    // 40 = 168 of pay that the SSP does not replace.
    expected.normalPayReplacedBySsp = 2 * 104;
    expected.employerNi -= (208 - 40) * 0.15;
    expected.pension -= (208 - 40) * 0.03;
    expectBreakdownNear(year[1].breakdown, expected);
}

TEST(PeriodCostSumTest, SumsEverySixteenComponents) {
    LabourCostBreakdown first;
    LabourCostBreakdown second;
    double value = 1;
    // fields() yields pointers to members, so every component gets a distinct value: n in the
    // first breakdown and 10n in the second. With an all-default third, each sum must be 11n.
    for (const LabourCostBreakdown::Field& field : LabourCostBreakdown::fields()) {
        first.*field.value = value;
        second.*field.value = value * 10;
        value += 1;
    }
    const LabourCostBreakdown sum = PeriodCostService::sumBreakdowns({first, second, LabourCostBreakdown{}});
    value = 1;
    for (const LabourCostBreakdown::Field& field : LabourCostBreakdown::fields()) {
        EXPECT_DOUBLE_EQ(sum.*field.value, value * 11) << field.name;
        value += 1;
    }
    // An empty list sums to a default breakdown.
    EXPECT_EQ(PeriodCostService::sumBreakdowns({}), LabourCostBreakdown{});
}

} // namespace
} // namespace vexlow::test
