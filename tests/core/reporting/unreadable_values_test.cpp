// A demo company with a date of birth, an insurance expiry and number columns that no reader accepts: every
// report, chart and summary still counts everyone, and says where a value could not be read.
#include "core/database/record_queries.h"
#include "core/demo_data/demo_data_service.h"
#include "core/models/employee.h"
#include "core/models/quick_calculation.h"
#include "core/reporting/chart_cost_entries.h"
#include "core/reporting/dashboard_data.h"
#include "core/reporting/subcontractor_report_data.h"
#include "core/reporting/team_cost_report_data.h"
#include "core/state/company_defaults_versions.h"
#include "support/database_fixture.h"
#include "support/unreadable_values.h"

#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

// Each test starts from the demo data with one company's values damaged; m_companyId and m_damaged
// tell the test which company, employee and subcontractor carry the damage.
class UnreadableValuesTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        DemoDataService::install(db());
        // MIN(id) picks the lowest company id, so the damage and every count below refer to one
        // fixed company.
        m_companyId = count(QStringLiteral("SELECT MIN(id) FROM companies"));
        m_damaged = writeUnreadableValues(db(), m_companyId);
    }

    // The expected length of every staff list: active employees with a current employment record
    // at the company, DISTINCT so an employee with two current records counts once.
    qint64 staffCount() const {
        return count(QStringLiteral("SELECT COUNT(DISTINCT e.id) FROM employees e JOIN employment_records r "
                                    "ON r.employee_id = e.id WHERE r.company_id = ? AND r.is_current = 1 "
                                    "AND e.is_active = 1"),
                     {m_companyId});
    }

    qint64 m_companyId = 0;
    DamagedRows m_damaged;
};

TEST_F(UnreadableValuesTest, ReportsChartsAndTheSummaryCountEveryone) {
    const std::optional<CompanyDefaults> defaults = companyDefaultsInForce(db(), m_companyId);
    ASSERT_TRUE(defaults.has_value());
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 staff = staffCount();
    // More than one employee is required, so the size checks below cannot pass on empty or
    // near-empty lists.
    ASSERT_GT(staff, 1);

    const std::optional<Employee> damaged = record_queries::first<Employee>(
        db(), QStringLiteral("SELECT * FROM employees WHERE id = ?"), {m_damaged.employeeId});
    ASSERT_TRUE(damaged.has_value());
    // Loading the employee does not fail; it names date_of_birth as the one field it could not
    // read.
    EXPECT_EQ(damaged->unreadable, QStringList{QStringLiteral("date_of_birth")});

    const TeamCostReportData team = report_data::teamCost(db(), m_companyId, *defaults, {}, now);
    EXPECT_EQ(team.rows.size(), staff);
    const auto damagedRow = std::find_if(team.rows.cbegin(), team.rows.cend(), [&](const TeamCostRow& row) {
        return row.name == damaged->displayName();
    });
    ASSERT_NE(damagedRow, team.rows.cend());
    // The damaged employee's row must carry a cost above zero, so the unreadable date of birth did
    // not stop its cost being worked out.
    EXPECT_GT(damagedRow->breakdown.totalCost(), 0);

    // The chart entries, dashboard cost entries and summary head count must each have exactly as
    // many entries as staff.
    EXPECT_EQ(chart_cost_entries::employeeEntries(db(), m_companyId, defaults, now).size(), staff);
    EXPECT_EQ(dashboard_data::costEntries(db(), m_companyId, defaults, now.date()).size(), staff);
    EXPECT_EQ(dashboard_data::loadSummary(db(), m_companyId, now.date()).activeEmployees, staff);

    const SubcontractorReportData subcontractors = subcontractorReportData(db(), m_companyId, now);
    // The expected count follows the same rule as staffCount: active subcontractors with a current
    // link to the company.
    EXPECT_EQ(subcontractors.rows.size(),
              count(QStringLiteral("SELECT COUNT(DISTINCT s.id) FROM subcontractors s JOIN "
                                   "subcontractor_company_links l ON l.subcontractor_id = s.id "
                                   "WHERE l.company_id = ? AND l.is_current = 1 AND s.is_active = 1"),
                    {m_companyId}));
    for (const SubcontractorReportRow& row : subcontractors.rows) {
        // Only the damaged subcontractor's public liability is flagged unreadable, and its status
        // falls back to none.
        const bool isDamaged = row.subcontractorId == m_damaged.subcontractorId;
        EXPECT_EQ(row.publicLiability.unreadable, isDamaged) << row.name.toStdString();
        if (isDamaged) {
            EXPECT_EQ(row.publicLiability.status, InsuranceStatus::none);
        }
    }

    const QList<QuickCalculation> calculations = record_queries::all<QuickCalculation>(
        db(), QStringLiteral("SELECT * FROM quick_calculations WHERE company_id = ?"), {m_companyId});
    // Loading the company's quick calculations must not fail on the damaged number columns, and
    // the one labelled Imported estimate must still be among them.
    EXPECT_TRUE(std::any_of(calculations.cbegin(), calculations.cend(), [](const QuickCalculation& saved) {
        return saved.label == QStringLiteral("Imported estimate");
    }));
}

} // namespace
} // namespace vexlow::test
