/*
 * Tests the redundancy report builder against employees seeded by SspFixture plus those added in
 * SetUp: one with a replaced earlier record, one with no date of birth, one paid above the weekly
 * limit, an inactive one and one at another company. The whole-company test checks which employees
 * are listed, their service start, weekly pay, redundancy weeks, capped pay and the report totals.
 * The second test checks selecting one employee, the empty results for employees not at the
 * company, and a refused date. Every figure is counted back from kDay.
 */
#include "support/ssp_fixture.h"

#include "core/errors.h"
#include "core/reporting/redundancy_report_data.h"
#include "core/utils/date_time.h"

namespace vexlow::test {
namespace {

// Service and ages are counted to this date: from 1 March 2019 to 1 June 2026, Ada has seven whole
// years.
const QDate kDay(2026, 6, 1);

class RedundancyReportDataTest : public SspFixture {
protected:
    void SetUp() override {
        SspFixture::SetUp();
        // Ada, born 1980: started on 1 March 2019 at a rate since replaced; £12 an hour now (£480 a week).
        setBirth(m_employeeId, QDate(1980, 1, 1));
        // The earlier, replaced version carries Ada's first start date, which the report takes as
        // her service start instead of the current version's date.
        EmploymentRecord earlier = version(11, QDate(2019, 3, 1), false);
        earlier.startDate = QDateTime(QDate(2019, 3, 1), QTime(0, 0));
        store(earlier);
        // At 40 hours a week, £12 an hour gives 12 × 40 = £480 a week and 480 × 52 = £24,960 a
        // year.
        store(version(12, QDate(2020, 1, 6)));

        // With no date of birth, Bea's row has no figures but keeps her annual base pay, and she
        // is the one row counted in notEnoughDataCount.
        m_beaId = addEmployee(QStringLiteral("Bea")); // no date of birth
        store(versionOf(m_beaId, 12, m_companyId));

        // £25 × 40 hours = £1,000 a week, so redundancy pay uses the 751 limit while notice pay
        // uses the full week.
        m_eveId = addEmployee(QStringLiteral("Eve")); // £1,000 a week, above the limit
        setBirth(m_eveId, QDate(2000, 1, 1));
        store(versionOf(m_eveId, 25, m_companyId));

        // Cy has a current record at the company but is made inactive just below, so only three
        // rows are listed.
        const qint64 cy = addEmployee(QStringLiteral("Cy"));
        setBirth(cy, QDate(1970, 1, 1));
        store(versionOf(cy, 12, m_companyId));
        db().execute(QStringLiteral("UPDATE employees SET is_active = 0 WHERE id = ?"), {cy});

        // Dee's record is at a second company, so she is left out of the list and asking for her
        // by id returns no report.
        m_deeId = addEmployee(QStringLiteral("Dee"));
        setBirth(m_deeId, QDate(1970, 1, 1));
        store(versionOf(m_deeId, 12, addCompany()));
    }

    // Writes date_of_birth straight to the table, as the text that toIsoLocal gives for the date.
    void setBirth(qint64 employeeId, const QDate& born) {
        db().execute(QStringLiteral("UPDATE employees SET date_of_birth = ? WHERE id = ?"),
                     {toIsoLocal(born), employeeId});
    }

    // Takes the fixture's version() at 6 January 2020 and points it at another employee and
    // company.
    EmploymentRecord versionOf(qint64 employeeId, double payRate, qint64 companyId) const {
        EmploymentRecord record = version(payRate, QDate(2020, 1, 6));
        record.employeeId = employeeId;
        record.companyId = companyId;
        return record;
    }

    qint64 m_beaId = 0;
    qint64 m_eveId = 0;
    qint64 m_deeId = 0;
};

TEST_F(RedundancyReportDataTest, EveryActiveEmployeeOfTheCompanyWithFiguresOrTheFlag) {
    const std::optional<RedundancyReportData> data =
        redundancyReportData(db(), m_companyId, std::nullopt, kDay);
    ASSERT_TRUE(data);
    EXPECT_DOUBLE_EQ(data->weeklyPayLimit, 751);
    ASSERT_EQ(data->rows.size(), 3);

    const RedundancyReportRow& ada = data->rows[0];
    EXPECT_EQ(ada.name, QStringLiteral("Ada Stone"));
    EXPECT_EQ(ada.serviceStart, QDate(2019, 3, 1)); // the earliest start at the company
    EXPECT_DOUBLE_EQ(ada.annualBasePay, 12 * 40 * 52);
    ASSERT_TRUE(ada.hasEnoughData());
    EXPECT_EQ(ada.figures->serviceYears, 7);
    // Years counted back from 1 June begin at ages 45 to 39: five at 41 or over, two at 22 or over.
    EXPECT_DOUBLE_EQ(ada.figures->redundancyWeeks, 9.5);
    // £480 is under the 751 limit, so pay is 9.5 × 480 = £4,560, and notice is seven weeks, one
    // for each whole year, 7 × 480 = £3,360.
    EXPECT_DOUBLE_EQ(ada.figures->redundancyPay, 9.5 * 480);
    EXPECT_DOUBLE_EQ(ada.figures->noticePay, 7 * 480);

    EXPECT_EQ(data->rows[1].employeeId, m_beaId);
    EXPECT_FALSE(data->rows[1].hasEnoughData());
    EXPECT_DOUBLE_EQ(data->rows[1].annualBasePay, 12 * 40 * 52);

    const RedundancyReportRow& eve = data->rows[2];
    ASSERT_TRUE(eve.hasEnoughData());
    // Six years beginning at ages 25 to 20: four whole weeks and two half weeks, at the capped week.
    EXPECT_DOUBLE_EQ(eve.figures->redundancyPay, 5 * 751);
    // Eve's ages 22 to 25 give 4 weeks and ages 20 and 21 give 2 × 0.5, so 5 × 751 = £3,755, while
    // notice uses the uncapped week: 6 × 1,000 = £6,000.
    EXPECT_DOUBLE_EQ(eve.figures->noticePay, 6 * 1000);

    EXPECT_EQ(data->notEnoughDataCount, 1);
    // 4,560 + 3,755 = £8,315, and Bea adds nothing; total() adds both notice sums, 3,360 + 6,000,
    // for £17,675.
    EXPECT_DOUBLE_EQ(data->redundancyPayTotal, 9.5 * 480 + 5 * 751);
    EXPECT_DOUBLE_EQ(data->total(), data->redundancyPayTotal + 7 * 480 + 6 * 1000);
}

TEST_F(RedundancyReportDataTest, OneChosenEmployeeOrNoneWhenNotAtTheCompany) {
    const std::optional<RedundancyReportData> ada =
        redundancyReportData(db(), m_companyId, m_employeeId, kDay);
    ASSERT_TRUE(ada);
    ASSERT_EQ(ada->rows.size(), 1);
    EXPECT_EQ(ada->rows[0].employeeId, m_employeeId);

    // An employee at another company, or an unknown id, yields no report at all rather than a
    // report with no rows.
    EXPECT_FALSE(redundancyReportData(db(), m_companyId, m_deeId, kDay));
    EXPECT_FALSE(redundancyReportData(db(), m_companyId, 999, kDay));
    // A date of 1 January 2024 is refused with InvalidArgumentError instead of giving rows.
    EXPECT_THROW(redundancyReportData(db(), m_companyId, std::nullopt, QDate(2024, 1, 1)),
                 InvalidArgumentError);
}

} // namespace
} // namespace vexlow::test
