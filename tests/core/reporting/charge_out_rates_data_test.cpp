/*
 * Tests report_data::chargeOutRates against a seeded database. It takes the company's active
 * employees and costs each one's year. It divides that cost by the productive hours from the saved
 * productive-time settings. It groups the rows by job title with a per-group average, and the
 * figures are checked against values worked by hand.
 */
#include "job_costing_fixture.h"

#include "core/productive_time/productive_time_store.h"
#include "core/reporting/charge_out_rates_data.h"
#include "core/state/company_defaults_versions.h"

namespace vexlow::test {
namespace {

// A fixed report time keeps every result independent of the clock.
const QDateTime kNow(QDate(2025, 9, 1), QTime(9, 0));

class ChargeOutRatesDataTest : public JobCostingFixture {};

// 2 training days (16 hours) leave 2,080 - 224 - 16 = 1,840 productive hours; a 25 % margin with 10 %
// overhead recovery charges cost x 1.1 / 0.75.
TEST_F(ChargeOutRatesDataTest, GroupsActiveStaffByJobTitleWithTheFiguresWorkedByHand) {
    ProductiveTimeSettings settings;
    settings.companyId = m_companyId;
    settings.trainingDays = 2;
    settings.targetMarginPct = 25;
    settings.overheadRecoveryPct = 10;
    // The settings are saved a day before the report time, so they are in force when it runs.
    productive_time_store::save(db(), settings, kNow.addDays(-1));
    addEmployee(QStringLiteral("Bob"), QStringLiteral("joiner"), 15);
    addEmployee(QStringLiteral("Ada"), QStringLiteral("Joiner"), 12);
    addEmployee(QStringLiteral("Cy"), QStringLiteral("Roofer"), 20);
    // Dee is then made inactive and Eve belongs to another company, so only Ada, Bob and Cy make
    // up the three employees.
    const qint64 gone = addEmployee(QStringLiteral("Dee"), QStringLiteral("Roofer"), 30);
    db().execute(QStringLiteral("UPDATE employees SET is_active = 0 WHERE id = ?"), {gone});
    addEmployee(QStringLiteral("Eve"), QStringLiteral("Roofer"), 30, addCompany());

    const ChargeOutRatesData data =
        report_data::chargeOutRates(db(), m_companyId, *companyDefaultsInForce(db(), m_companyId), kNow);

    EXPECT_EQ(data.employees, 3);
    EXPECT_DOUBLE_EQ(data.basis.settings.targetMarginPct, 25);
    EXPECT_DOUBLE_EQ(data.basis.allowances().sickDays, 0); // no confirmed sickness
    ASSERT_EQ(data.groups.size(), 2);
    const ChargeOutGroup& joiners = data.groups.at(0);
    EXPECT_EQ(joiners.jobTitle, QStringLiteral("Joiner")); // one group whatever the case of the title
    ASSERT_EQ(joiners.rows.size(), 2);
    EXPECT_EQ(joiners.rows.at(0).name, QStringLiteral("Ada Stone"));
    // Ada: 31,203.60 a year; Bob: 31,200 + 3,930 NI + 748.80 pension + 3,360 holiday = 39,238.80.
    const ProductiveRate& ada = joiners.rows.at(0).rate;
    EXPECT_NEAR(ada.annualCost, 31203.60, 1e-6);
    // 31,203.60 over 2,080 paid hours is 15.0017; over 1,840 productive hours it is 16.9585, and
    // 16.9585 x 1.1 / 0.75 = 24.8724.
    EXPECT_NEAR(*ada.costPerPaidHour, 15.0017307692, 1e-8);
    EXPECT_DOUBLE_EQ(ada.hours.productiveHours, 1840);
    EXPECT_NEAR(*ada.costPerProductiveHour, 16.9584782609, 1e-8);
    EXPECT_NEAR(*ada.chargeOutRate, 24.8724347826, 1e-8);
    EXPECT_NEAR(joiners.rows.at(1).rate.annualCost, 39238.80, 1e-6);
    // Bob's 39,238.80 over 1,840 hours is 21.3254; the group average is the plain mean of the two
    // rows.
    EXPECT_NEAR(*joiners.average.costPerProductiveHour, (16.9584782609 + 21.3254347826) / 2, 1e-8);
    EXPECT_NEAR(*joiners.average.chargeOutRate, (24.8724347826 + 31.2773043478) / 2, 1e-8);
    EXPECT_DOUBLE_EQ(*joiners.average.productiveHours, 1840);

    const ChargeOutGroup& roofers = data.groups.at(1);
    ASSERT_EQ(roofers.rows.size(), 1);
    // 41,600 + 5,490 NI + 1,060.80 pension + 4,480 holiday = 52,630.80 over 1,840 hours.
    EXPECT_NEAR(*roofers.rows.at(0).rate.costPerProductiveHour, 28.6036956522, 1e-8);
}

TEST_F(ChargeOutRatesDataTest, AnEmployeeWithoutProductiveHoursIsListedWithTheReasonAndLeftOutOfTheAverage) {
    addEmployee(QStringLiteral("Ada"), QStringLiteral("Joiner"), 12);
    const qint64 noHours = addEmployee(QStringLiteral("Bob"), QStringLiteral("Joiner"), 12);
    db().execute(
        QStringLiteral("UPDATE employment_records SET contracted_hours_per_week = 0 WHERE employee_id = ?"),
        {noHours});

    const ChargeOutRatesData data =
        report_data::chargeOutRates(db(), m_companyId, *companyDefaultsInForce(db(), m_companyId), kNow);

    ASSERT_EQ(data.groups.size(), 1);
    const ChargeOutRow& bob = data.groups.at(0).rows.at(1);
    EXPECT_FALSE(bob.rate.costPerProductiveHour);
    EXPECT_FALSE(bob.rate.refusal.isEmpty());
    // With no settings saved, Ada's 31,203.60 is spread over 2,080 - 224 = 1,856 hours, giving
    // 16.8123; Bob is left out, so the average is Ada's figure alone.
    EXPECT_NEAR(*data.groups.at(0).average.costPerProductiveHour, 16.8122844828, 1e-8);
}

} // namespace
} // namespace vexlow::test
