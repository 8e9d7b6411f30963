/*
 * Tests how SspReportingService totals sick pay over a reporting period. Each absence's amount is
 * split into whole pence across its days, and only days inside the period count, with paid and
 * estimated records totalled separately. Records are built from Sickness values through
 * sicknessRow and SicknessRecord::fromMap. The last test runs against the fixture database and
 * checks that the employee and company totals read only the rows that match.
 */
#include "support/ssp_fixture.h"

#include "core/errors.h"
#include "core/sickness/ssp_reporting_service.h"

#include <cmath>

namespace vexlow::test {
namespace {

using Service = SspReportingService;

// Turns the Sickness into a row map and back, so every summary here goes through
// SicknessRecord::fromMap.
SicknessRecord record(const Sickness& sickness) {
    return SicknessRecord::fromMap(sicknessRow(sickness));
}

// Rounds to the nearest penny, so a total such as 24.65 compares as the exact integer 2465
// whatever binary error the double holds.
qint64 pence(double pounds) {
    return std::llround(pounds * 100);
}

// Totals for one record over a period from midnight of from to midnight of to. The period is
// compared by calendar date, so the to day is still counted in full.
SspReportTotals over(const Sickness& sickness, const QDate& from, const QDate& to) {
    return Service::summarise({record(sickness)}, midnight(from), midnight(to));
}

// A moment on 5 April still belongs to the tax year that began the previous 6 April, and the
// result is midnight of that start day.
TEST(SspTaxYearTest, TaxYearStartsOnTheSixthOfApril) {
    const struct {
        QDateTime now;
        QDate expected;
    } cases[] = {
        {QDateTime(QDate(2026, 4, 5), QTime(23, 59)), QDate(2025, 4, 6)},
        {QDateTime(QDate(2026, 4, 6), QTime(0, 0)), QDate(2026, 4, 6)},
        {QDateTime(QDate(2027, 1, 1), QTime(9, 0)), QDate(2026, 4, 6)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Service::taxYearStart(c.now), QDateTime(c.expected, QTime(0, 0)))
            << c.now.toString().toStdString();
}

// Paid SSP on exactly these days.
Sickness paidOn(const QList<QDate>& days, double amount, const QString& basis = QStringLiteral("manual"),
                std::optional<double> averageWeeklyEarnings = std::nullopt) {
    // days must not be empty: first() and last() give the absence's ends, and the same list
    // becomes the exact SSP days.
    return {days.first(), days.last(), amount, QStringLiteral("paid"), basis, days, averageWeeklyEarnings};
}

// Sets only the span, amount, status and basis and leaves the exact days unset, so the summary has
// to spread the amount over qualifying days.
Sickness withoutExactDays(const QDate& start, const QDate& end, double amount, const QString& status,
                          const QString& basis) {
    Sickness sickness;
    sickness.start = start;
    sickness.end = end;
    sickness.amount = amount;
    sickness.status = status;
    sickness.basis = basis;
    return sickness;
}

// Each day's share, read back one single-day period at a time; the whole absence gives the amount.
TEST(SspSummariseTest, AmountIsSpreadInWholePenceThatAddUpExactly) {
    const QDate fri(2026, 4, 3), mon(2026, 4, 6), tue(2026, 4, 7), wed(2026, 4, 8);
    // Shares round the running total, not each day. For 100.00 over three days the cumulative
    // pence are 3333, 6667 and 10000, so the middle day takes 3334. On the standard basis, Friday
    // 3 April weighs 118.75 and Monday 6 April 123.25, and 4840 pence split in that ratio gives
    // 2375 and 2465. With earnings of 100, Friday keeps 118.75 while Monday weighs 80.00.
    const struct {
        const char* name;
        Sickness sickness;
        std::vector<qint64> expectedShares;
    } cases[] = {
        {"100.00 over three equal days", paidOn({mon, tue, wed}, 100.00), {3333, 3334, 3333}},
        {"10.00 over three equal days", paidOn({mon, tue, wed}, 10.00), {333, 334, 333}},
        {"a half penny of the running share rounds up", paidOn({mon, tue}, 0.05), {3, 2}},
        {"a half penny of the amount rounds up", paidOn({mon}, 0.125), {13}},
        {"standard days weigh by their tax year's rate",
         paidOn({fri, mon}, 48.40, QStringLiteral("standard")),
         {2375, 2465}},
        {"earnings days from the rule change weigh at 80 % of earnings",
         paidOn({fri, mon}, 198.75, QStringLiteral("earnings"), 100.0),
         {11875, 8000}},
    };
    // Each day is read as its own one-day period and then the whole span is read, and the daily
    // pence must add up to the whole. For 0.05 over two days the first running share is 2.5 pence,
    // rounded up to 3, which leaves 2. Records with exact days are never flagged as apportioned.
    for (const auto& c : cases) {
        const QList<QDate>& days = *c.sickness.sspDays;
        qint64 sum = 0;
        for (qsizetype i = 0; i < days.size(); ++i) {
            const SspReportTotals day = over(c.sickness, days[i], days[i]);
            EXPECT_EQ(pence(day.paid), c.expectedShares[static_cast<size_t>(i)]) << c.name << " day " << i;
            EXPECT_EQ(day.paidDays, 1) << c.name;
            sum += pence(day.paid);
        }
        const SspReportTotals whole = over(c.sickness, days.first(), days.last());
        EXPECT_EQ(pence(whole.paid), sum) << c.name;
        EXPECT_EQ(whole.paidDays, days.size()) << c.name;
        EXPECT_FALSE(whole.hasApportioned) << c.name;
    }
}

TEST(SspSummariseTest, PeriodHoldingTheLastTwoDaysOfAStandardWeek) {
    const Sickness week =
        paidOn(weekdaysBetween(QDate(2026, 4, 6), QDate(2026, 4, 10)), 123.25, QStringLiteral("standard"));
    // Each of the five days carries 123.25 / 5 = 24.65. The period from Thursday catches Thursday
    // and Friday, 49.30, even though it runs past the absence.
    const SspReportTotals totals = over(week, QDate(2026, 4, 9), QDate(2026, 5, 31));
    EXPECT_DOUBLE_EQ(totals.paid, 49.30);
    EXPECT_EQ(totals.paidDays, 2);
    EXPECT_EQ(totals.estimatedDays, 0);
}

TEST(SspSummariseTest, RecordsWithoutExactDaysSpreadOverQualifyingDays) {
    // Monday to Sunday with weekdays 1-5: five qualifying days of £10.00 each.
    const Sickness legacy = withoutExactDays(QDate(2024, 1, 1), QDate(2024, 1, 7), 50.00,
                                             QStringLiteral("paid"), QStringLiteral("legacy"));

    // Saturday and Sunday are not qualifying days, so the weekend period gets nothing. Shares
    // spread without exact days set hasApportioned.
    const SspReportTotals weekend = over(legacy, QDate(2024, 1, 6), QDate(2024, 1, 7));
    EXPECT_EQ(weekend.paidDays, 0);
    EXPECT_FALSE(weekend.hasApportioned);
    const SspReportTotals midweek = over(legacy, QDate(2024, 1, 3), QDate(2024, 1, 4));
    EXPECT_DOUBLE_EQ(midweek.paid, 20.00);
    EXPECT_EQ(midweek.paidDays, 2);
    EXPECT_TRUE(midweek.hasApportioned);

    // An automatic basis without exact days outside the automatic rates carries nothing, and must not
    // break the report.
    const Sickness nothingToSpread = withoutExactDays(QDate(2024, 1, 1), QDate(2024, 1, 5), 0,
                                                      QStringLiteral("estimate"), QStringLiteral("standard"));
    // The five weekdays still count as estimated days, though the amount to spread is zero.
    const SspReportTotals empty = over(nothingToSpread, QDate(2024, 1, 1), QDate(2024, 1, 31));
    EXPECT_EQ(empty.estimatedDays, 5);
    EXPECT_EQ(empty.estimated, 0);
}

// Status decides where a record is counted: the estimate's 73.95 and its three days go to
// estimated, not paid. A record whose exact-day list is present but empty adds no days at all,
// whereas a record without the list is spread over its qualifying days.
TEST(SspSummariseTest, EstimatesAreKeptApartFromPaidSsp) {
    const Sickness paid = paidOn({QDate(2026, 5, 4), QDate(2026, 5, 5)}, 49.30, QStringLiteral("standard"));
    Sickness estimate =
        paidOn(weekdaysBetween(QDate(2026, 6, 1), QDate(2026, 6, 3)), 73.95, QStringLiteral("standard"));
    estimate.status = QStringLiteral("estimate");
    Sickness noDays = paidOn({QDate(2026, 7, 6)}, 0);
    noDays.sspDays = QList<QDate>{};

    const SspReportTotals totals =
        Service::summarise({record(paid), record(estimate), record(noDays)}, midnight(QDate(2026, 4, 6)),
                           midnight(QDate(2027, 4, 5)));
    EXPECT_DOUBLE_EQ(totals.paid, 49.30);
    EXPECT_EQ(totals.paidDays, 2);
    EXPECT_DOUBLE_EQ(totals.estimated, 73.95);
    EXPECT_EQ(totals.estimatedDays, 3);
    EXPECT_FALSE(totals.hasApportioned);
}

// 18:00 to 07:00 on the same date is not reversed, because only calendar dates are compared, and
// that day is included in full. A start date after the end date throws the report message.
TEST(SspSummariseTest, PeriodIsComparedByCalendarDateAndMustNotBeReversed) {
    const Sickness day = paidOn({QDate(2026, 5, 4)}, 24.65);
    const SspReportTotals sameDay = Service::summarise(
        {record(day)}, QDateTime(QDate(2026, 5, 4), QTime(18, 0)), QDateTime(QDate(2026, 5, 4), QTime(7, 0)));
    EXPECT_DOUBLE_EQ(sameDay.paid, 24.65);

    try {
        over(day, QDate(2026, 5, 5), QDate(2026, 5, 4));
        ADD_FAILURE() << "a reversed period was accepted";
    } catch (const InvalidArgumentError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Report end date must follow its start date."));
    }
}

class SspTotalsQueryTest : public SspFixture {};

// There are three rows: the fixture employee's own, a colleague's in the same company, and the
// employee's in another company. The employee total sees only 24.65. The company total adds the
// colleague's 10.00 to give 34.65 and leaves out the 99.00 booked to the other company.
TEST_F(SspTotalsQueryTest, EmployeeAndCompanyTotalsReadTheirOwnRows) {
    const qint64 colleague = addEmployee(QStringLiteral("Bo"));
    const qint64 otherCompany = addCompany();
    addSickness(paidOn({QDate(2026, 5, 4)}, 24.65));
    addSickness(paidOn({QDate(2026, 5, 5)}, 10.00), colleague);
    addSickness(paidOn({QDate(2026, 5, 6)}, 99.00), m_employeeId, otherCompany);
    const QDateTime from = midnight(QDate(2026, 4, 6));
    const QDateTime to = midnight(QDate(2027, 4, 5));

    const SspReportTotals own = Service::forEmployee(db(), m_employeeId, m_companyId, from, to);
    EXPECT_DOUBLE_EQ(own.paid, 24.65);
    EXPECT_EQ(own.paidDays, 1);
    const SspReportTotals company = Service::forCompany(db(), m_companyId, from, to);
    EXPECT_DOUBLE_EQ(company.paid, 34.65);
    EXPECT_EQ(company.paidDays, 2);
}

} // namespace
} // namespace vexlow::test
