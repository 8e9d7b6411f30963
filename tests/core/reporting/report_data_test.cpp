/*
 * Tests the report_data builders: the employee, unassigned and company lists, the company
 * overview's counts and SSP sums over a period, team cost rows over a period or a whole year, and
 * the employee cost's photograph. Each test seeds rows through direct SQL or the fixture's store
 * and addSickness, on top of the company and employee SspFixture provides. kNow fixes the current
 * time at noon on 1 June 2024. The helpers add employees with a fixed number pattern and birth
 * date, store hourly employment records, and build sickness entries.
 */
#include "support/employment_record_builder.h"
#include "support/ssp_fixture.h"

#include "core/errors.h"
#include "core/reporting/company_overview_data.h"
#include "core/reporting/employee_cost_report_data.h"
#include "core/reporting/report_lists.h"
#include "core/reporting/team_cost_report_data.h"

#include <QFile>
#include <QTemporaryDir>

namespace vexlow::test {
namespace {

// 1 June 2024 falls in the tax year that begins on 6 April 2024, which is the overview's default
// start date.
const QDateTime kNow(QDate(2024, 6, 1), QTime(12, 0));

class ReportDataTest : public SspFixture {
protected:
    // Each employee number is "N-" plus the first name, the email is stored as an empty string and
    // the date of birth is 17 May 1990; the new row id is returned.
    qint64 addPerson(const QString& first, const QString& last, bool isActive = true) {
        db().execute(
            QStringLiteral("INSERT INTO employees (first_name, last_name, is_active, employee_number, "
                           "email, date_of_birth) VALUES (?, ?, ?, ?, ?, ?)"),
            {first, last, isActive ? 1 : 0, QStringLiteral("N-") + first, QString(),
             QStringLiteral("1990-05-17T00:00:00.000")});
        return db().lastInsertId();
    }
    EmploymentRecord employ(qint64 employeeId, qint64 companyId, double rate, const QDate& effective,
                            bool isCurrent = true) {
        // Returns the record as store() gives it back.
        return store(hourlyVersion(employeeId, companyId, rate, effective, isCurrent));
    }
    // The status decides which SSP sum the amount counts toward: "paid" amounts go to paid and
    // "estimate" amounts go to estimated.
    static Sickness absence(const QDate& start, const QDate& end, double amount, const QString& status) {
        Sickness sickness;
        sickness.start = start;
        sickness.end = end;
        sickness.amount = amount;
        sickness.status = status;
        return sickness;
    }
    // Keeps the list's order, so comparing the result with a QStringList also checks the sort.
    static QStringList namesOf(const QList<EmployeeListEntry>& entries) {
        QStringList names;
        for (const EmployeeListEntry& entry : entries)
            names.append(entry.fullName());
        return names;
    }
};

TEST_F(ReportDataTest, EmployeeListHoldsActiveEmployeesWithACurrentRecordHereInNameOrder) {
    const qint64 other = addCompany();
    const qint64 zoe = addPerson(QStringLiteral("Zoe"), QStringLiteral("Abbott"));
    const qint64 amy = addPerson(QStringLiteral("Amy"), QStringLiteral("Abbott"));
    const qint64 gone = addPerson(QStringLiteral("Gus"), QStringLiteral("Baker"), false);
    const qint64 elsewhere = addPerson(QStringLiteral("Eve"), QStringLiteral("Cole"));
    const qint64 former = addPerson(QStringLiteral("Fay"), QStringLiteral("Dunn"));
    employ(zoe, m_companyId, 12, QDate(2023, 1, 1));
    employ(amy, m_companyId, 11, QDate(2022, 1, 1));
    employ(amy, m_companyId, 14, QDate(2023, 1, 1)); // two marked current: the newer one is listed
    employ(gone, m_companyId, 12, QDate(2023, 1, 1));
    employ(elsewhere, other, 12, QDate(2023, 1, 1));
    // Fay's only record is not current, so she is left out of the company list but counts as
    // unassigned.
    employ(former, m_companyId, 12, QDate(2023, 1, 1), false);

    // Only Amy and Zoe are listed: Gus is inactive, Eve is current at the other company and Fay
    // has no current record.
    const QList<EmployeeListEntry> list = report_data::employeeList(db(), m_companyId);
    EXPECT_EQ(namesOf(list), (QStringList{QStringLiteral("Amy Abbott"), QStringLiteral("Zoe Abbott")}));
    ASSERT_EQ(list.size(), 2);
    // The rate of 14 comes from the newer of Amy's two current records, not the one from 2022.
    EXPECT_EQ(list[0].payRate, 14);
    EXPECT_EQ(list[0].payType, QStringLiteral("hourly"));
    EXPECT_EQ(list[0].jobTitle, QStringLiteral("Joiner"));
    EXPECT_EQ(list[0].employeeNumber, QStringLiteral("N-Amy"));
    EXPECT_EQ(list[0].email, std::nullopt); // stored empty
    EXPECT_EQ(list[0].department, std::nullopt);
    // The start date is the record's own start date, not the 2023 effective date passed to
    // employ().
    EXPECT_EQ(list[0].startDate, QDate(2020, 1, 6));
    EXPECT_EQ(list[0].endDate, std::nullopt);
    EXPECT_EQ(list[0].dateOfBirth, QDate(1990, 5, 17));

    // Unassigned: active, and current nowhere (a past record does not count).
    EXPECT_EQ(namesOf(report_data::unassignedEmployees(db())),
              (QStringList{QStringLiteral("Fay Dunn"), QStringLiteral("Ada Stone")}));
}

TEST_F(ReportDataTest, CompanyListHoldsActiveCompaniesByName) {
    db().execute(
        QStringLiteral("INSERT INTO companies (name, vat_number, is_active) VALUES ('Zeta Ltd', 'GB1', 1), "
                       "('Beta Ltd', NULL, 1), ('Closed Ltd', NULL, 0)"));
    // The fixture's Acme Builders sorts first, and Closed Ltd is left out because it is inactive.
    const QList<CompanyListEntry> list = report_data::companyList(db());
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].name, QStringLiteral("Acme Builders"));
    EXPECT_EQ(list[1].name, QStringLiteral("Beta Ltd"));
    // A NULL VAT number comes back as nullopt, not as an empty string.
    EXPECT_EQ(list[1].vatNumber, std::nullopt);
    EXPECT_EQ(list[2].name, QStringLiteral("Zeta Ltd"));
    EXPECT_EQ(list[2].vatNumber, QStringLiteral("GB1"));
}

TEST_F(ReportDataTest, OverviewCountsWhatIsActiveAtTheCompanyAndItsSspOverThePeriod) {
    const qint64 other = addCompany();
    employ(m_employeeId, m_companyId, 12, QDate(2023, 1, 1));
    // Bo is inactive and Cy works at the other company, so neither counts toward activeEmployees.
    employ(addPerson(QStringLiteral("Bo"), QStringLiteral("Ray"), false), m_companyId, 12, QDate(2023, 1, 1));
    employ(addPerson(QStringLiteral("Cy"), QStringLiteral("Ray")), other, 12, QDate(2023, 1, 1));
    // Subcontractor 1 is active with a current link and counts; subcontractor 2's link is not
    // current and subcontractor 3 is inactive. Only project A is both active and at company 1. The
    // literal ids 1 and 2 are taken to be m_companyId and other.
    db().executeScript(QStringLiteral(
        "INSERT INTO subcontractors (is_active) VALUES (1), (1), (0);"
        "INSERT INTO subcontractor_company_links (subcontractor_id, company_id, rate_amount, effective_date, "
        "is_current) VALUES (1, 1, 20, '2023-01-01', 1), (2, 1, 20, '2023-01-01', 0), (3, 1, 20, "
        "'2023-01-01', 1);"
        "INSERT INTO projects (company_id, project_name, status) VALUES (1, 'A', 'active'), (1, 'B', "
        "'completed'), "
        "(2, 'C', 'active');"));
    // The paid £100 and the estimated £30 fall in the period and are counted; the £500 on 4 March
    // is before 6 April and is not.
    addSickness(absence(QDate(2024, 4, 8), QDate(2024, 4, 10), 100, QStringLiteral("paid")));
    addSickness(absence(QDate(2024, 5, 6), QDate(2024, 5, 6), 30, QStringLiteral("estimate")));
    addSickness(
        absence(QDate(2024, 3, 4), QDate(2024, 3, 4), 500, QStringLiteral("paid"))); // before the tax year

    // A default ReportConfig leaves both ends open, so the period runs from the start of the tax
    // year to kNow's date.
    ReportConfig open;
    const CompanyOverviewData data = report_data::companyOverview(db(), m_companyId, open, kNow);
    EXPECT_EQ(data.activeEmployees, 1);
    EXPECT_EQ(data.activeSubcontractors, 1);
    EXPECT_EQ(data.activeProjects, 1);
    EXPECT_EQ(data.from, QDate(2024, 4, 6));
    EXPECT_EQ(data.to, kNow.date());
    EXPECT_DOUBLE_EQ(data.ssp.paid, 100);
    EXPECT_DOUBLE_EQ(data.ssp.estimated, 30);

    // A start date after the end date is refused, not treated as an empty period.
    ReportConfig reversed;
    reversed.from = QDate(2024, 5, 1);
    reversed.to = QDate(2024, 4, 1);
    EXPECT_THROW(report_data::companyOverview(db(), m_companyId, reversed, kNow), InvalidArgumentError);
}

TEST_F(ReportDataTest, TeamGivesAnEmployeeWithoutABandInThePeriodARowOfZeros) {
    employ(m_employeeId, m_companyId, 12, QDate(2023, 1, 1));
    const qint64 late = addPerson(QStringLiteral("Bea"), QStringLiteral("Young"));
    employ(late, m_companyId, 15, QDate(2024, 1, 1));
    employ(addPerson(QStringLiteral("Cal"), QStringLiteral("Young"), false), m_companyId, 15,
           QDate(2023, 1, 1));

    // Over the 2023 calendar year, Ada's band covers all 365 days: 24,960 × 365 / 365.25 ≈
    // £24,942.92. Bea's record takes effect in 2024, so her row is all zeros but she is still
    // listed, while Cal is inactive and not listed.
    ReportConfig config;
    config.from = QDate(2023, 1, 1);
    config.to = QDate(2023, 12, 31);
    const TeamCostReportData data =
        report_data::teamCost(db(), m_companyId, standardDefaults(), config, kNow);
    ASSERT_EQ(data.rows.size(), 2);
    EXPECT_EQ(data.rows[0].name, QStringLiteral("Ada Stone"));
    EXPECT_NEAR(data.rows[0].breakdown.basePay, 12 * 40 * 52 * 365 / 365.25, 1e-6);
    EXPECT_EQ(data.rows[1].name, QStringLiteral("Bea Young"));
    EXPECT_EQ(data.rows[1].breakdown, LabourCostBreakdown{});
    // Bea's zeros add nothing, so the total equals Ada's row.
    EXPECT_EQ(data.total, data.rows[0].breakdown);

    // With an empty config the figures are whole-year: Bea gets 15 × 40 × 52 = £31,200 and the
    // total is 27 × 2,080 = £56,160.
    const TeamCostReportData annual = report_data::teamCost(db(), m_companyId, standardDefaults(), {}, kNow);
    ASSERT_EQ(annual.rows.size(), 2);
    EXPECT_DOUBLE_EQ(annual.rows[1].breakdown.basePay, 15 * 40 * 52);
    EXPECT_DOUBLE_EQ(annual.total.basePay, (12 + 15) * 40 * 52);
}

TEST_F(ReportDataTest, EmployeeCostCarriesThePhotographOnlyWhenItsFileExists) {
    employ(m_employeeId, m_companyId, 12, QDate(2023, 1, 1));
    // QTemporaryDir removes the folder and the picture when the test ends.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ada.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("picture bytes");
    file.close();

    // The first pass stores the path of a file that exists; the second stores a path in the same
    // folder that was never written, which should give an empty photo.
    for (const auto& [stored, expected] :
         {std::pair{path, QByteArray("picture bytes")},
          std::pair{folder.filePath(QStringLiteral("gone.png")), QByteArray()}}) {
        db().execute(QStringLiteral("UPDATE employees SET photo_path = ? WHERE id = ?"),
                     {stored, m_employeeId});
        const auto data =
            report_data::employeeCost(db(), m_companyId, standardDefaults(), m_employeeId, {}, kNow);
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(data->photo, expected);
        // The missing photo leaves the cost figures unchanged: monthly base pay is 24,960 / 12 =
        // £2,080 in both passes.
        EXPECT_DOUBLE_EQ(data->monthly.basePay, 12 * 40 * 52 / 12.0);
    }
}

} // namespace
} // namespace vexlow::test
