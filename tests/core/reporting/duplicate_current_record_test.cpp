// Damaged data can mark two records of one employee current. Every list, chart and count of the company's
// staff must show that person once, costed by the newest of the two.
#include "core/reporting/chart_cost_entries.h"
#include "core/reporting/compare_cost_entries.h"
#include "core/reporting/dashboard_data.h"
#include "core/reporting/employee_cost_rows.h"
#include "core/reporting/report_lists.h"
#include "core/reporting/team_cost_report_data.h"
#include "support/ssp_fixture.h"

#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

const QDateTime kNow(QDate(2026, 12, 14), QTime(12, 0));
constexpr double kNewestRate = 14;
constexpr double kAnnualHours = 40 * 52;

class DuplicateCurrentRecordTest : public SspFixture {
protected:
    void SetUp() override {
        SspFixture::SetUp();
        // The newer record is stored first, so that the newest is the latest effective date, not the
        // latest id.
        store(version(kNewestRate, QDate(2024, 4, 6)));
        store(version(11, QDate(2023, 1, 9)));
        m_beaId = addEmployee(QStringLiteral("Bea"));
        EmploymentRecord bea = version(20, QDate(2023, 1, 9));
        bea.employeeId = m_beaId;
        store(bea);
    }

    qint64 m_beaId = 0;
};

TEST_F(DuplicateCurrentRecordTest, EveryStaffListShowsThePersonOnceWithTheNewestRecord) {
    const CompanyDefaults defaults = standardDefaults();
    const QDate today = kNow.date();

    const QList<VizEmpEntry> chart = chart_cost_entries::employeeEntries(db(), m_companyId, defaults, kNow);
    ASSERT_EQ(chart.size(), 2);
    EXPECT_EQ(chart[1].id, m_employeeId);
    EXPECT_NEAR(chart[1].payPart, kNewestRate * kAnnualHours, 0.001);

    const QList<VizCompanyEntry> companies = chart_cost_entries::companyEntries(
        db(), [&](qint64) { return std::optional(defaults); }, kNow);
    ASSERT_EQ(companies.size(), 1);
    EXPECT_EQ(companies[0].employeeCount, 2);

    const QList<CmpEntry> compared = compare_cost_entries::load(db(), m_companyId, defaults, today);
    ASSERT_EQ(compared.size(), 2);
    EXPECT_EQ(compared[0].id, m_employeeId); // by name: Ada before Bea
    EXPECT_NEAR(compared[0].payPart, kNewestRate * kAnnualHours, 0.001);

    const QList<EmployeeCostRow> listed =
        EmployeeCostRows::load(db(), m_companyId, defaults, QStringLiteral("annual"), today);
    ASSERT_EQ(listed.size(), 2);
    for (const EmployeeCostRow& row : listed) {
        if (row.employeeId == m_employeeId) {
            EXPECT_EQ(row.payRate, kNewestRate);
        }
    }

    const QList<EmpCostEntry> workforce = dashboard_data::costEntries(db(), m_companyId, defaults, today);
    ASSERT_EQ(workforce.size(), 2);
    EXPECT_NEAR(workforce[1].basePay, kNewestRate * kAnnualHours, 0.001);

    const DashboardData summary = dashboard_data::loadSummary(db(), m_companyId, today);
    EXPECT_EQ(summary.activeEmployees, 2);
    EXPECT_EQ(summary.recentEmployees.size(), 2);

    EXPECT_EQ(report_data::employeeList(db(), m_companyId).size(), 2);
    const TeamCostReportData team = report_data::teamCost(db(), m_companyId, defaults, {}, kNow);
    ASSERT_EQ(team.rows.size(), 2);
    EXPECT_NEAR(team.rows[0].breakdown.basePay, kNewestRate * kAnnualHours, 0.001); // Ada Stone
}

} // namespace
} // namespace vexlow::test
