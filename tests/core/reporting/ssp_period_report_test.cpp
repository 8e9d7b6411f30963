// The on-screen SSP report's period rules: who is listed, the day shares counted, the chart's width.
#include "core/errors.h"
#include "core/reporting/ssp_period_report.h"
#include "support/ssp_fixture.h"

#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

// Takes the company, Ada and the sickness helpers from SspFixture unchanged.
class SspPeriodReportTest : public SspFixture {};

TEST_F(SspPeriodReportTest, ListsOnlyEmployeesWithSspOnDaysOfThePeriod) {
    const qint64 outside = addEmployee(QStringLiteral("Bob"));
    const qint64 estimating = addEmployee(QStringLiteral("Cy"));
    // Mon 2 to Wed 4 March 2026, £100.00 over three days: shares 33.33, 33.34, 33.33.
    addSickness(absence(QDate(2026, 3, 2), QDate(2026, 3, 4), 100.0));
    // Bob's absence is in January, outside the one-day period, so Bob is not listed.
    addSickness(absence(QDate(2026, 1, 5), QDate(2026, 1, 7), 80.0), outside);
    // Cy's £60 estimate over three days gives £20 a day, which is counted as estimated and not as
    // paid.
    addSickness(absence(QDate(2026, 3, 2), QDate(2026, 3, 4), 60.0, QStringLiteral("estimate")), estimating);

    // The period is 3 March alone, so Ada gets only the middle share of 33.34 and one paid day,
    // and her row is marked hasApportioned because the amount was split by day.
    const QList<SspPeriodRow> rows =
        ssp_period_report::load(db(), m_companyId, midnight(QDate(2026, 3, 3)), midnight(QDate(2026, 3, 3)));

    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].name, QStringLiteral("Ada Stone"));
    EXPECT_NEAR(rows[0].totals.paid, 33.34, 1e-9);
    EXPECT_EQ(rows[0].totals.paidDays, 1);
    EXPECT_TRUE(rows[0].totals.hasApportioned);
    EXPECT_EQ(rows[1].employeeId, estimating);
    EXPECT_EQ(rows[1].totals.paid, 0);
    EXPECT_NEAR(rows[1].totals.estimated, 20.0, 1e-9);

    // The sum adds both rows' amounts and keeps the hasApportioned flag set.
    const SspReportTotals total = ssp_period_report::sum(rows);
    EXPECT_NEAR(total.paid, 33.34, 1e-9);
    EXPECT_NEAR(total.estimated, 20.0, 1e-9);
    EXPECT_TRUE(total.hasApportioned);
}

TEST_F(SspPeriodReportTest, AReversedPeriodIsRefused) {
    try {
        ssp_period_report::load(db(), m_companyId, midnight(QDate(2026, 3, 4)), midnight(QDate(2026, 3, 3)));
        FAIL() << "a reversed period was accepted";
    } catch (const InvalidArgumentError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Select an end date on or after the start date."));
    }
    // The same day with an earlier time is not reversed.
    EXPECT_NO_THROW(ssp_period_report::load(db(), m_companyId, QDateTime(QDate(2026, 3, 4), QTime(12, 0)),
                                            midnight(QDate(2026, 3, 4))));
}

// Each listed employee adds 110 to the width, kept between 500 and 50,000: 5 rows give 550, 454
// rows give 49,940, 0 and 2 rows are raised to 500, and 1000 rows are cut to 50,000.
TEST(SspPeriodChart, Is110WideAnEmployeeWithinItsBounds) {
    const std::pair<int, int> cases[] = {{0, 500},   {2, 500},     {5, 550},
                                         {10, 1100}, {454, 49940}, {1000, 50000}};
    for (const auto& [rows, width] : cases)
        EXPECT_EQ(ssp_period_report::chartWidth(rows), width) << rows << " rows";
}

} // namespace
} // namespace vexlow::test
