// The figures of the cost charts: employee entries with SSP replacing pay, company totals, project
// headcounts, the pie's slices and the axis scales.
#include "core/database/record_writer.h"
#include "core/reporting/chart_cost_entries.h"
#include "core/sickness/ssp_reporting_service.h"
#include "support/ssp_fixture.h"

#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

// A fixed report time keeps the costs independent of the clock.
const QDateTime kNow(QDate(2026, 12, 14), QTime(12, 0));

class ChartCostEntriesTest : public SspFixture {
protected:
    // Wraps the fixture's standard defaults in the optional form that the entry functions take.
    std::optional<CompanyDefaults> defaults() const { return standardDefaults(); }
};

TEST_F(ChartCostEntriesTest, ConfirmedSspReplacesPayAndTheBarAddsUpToTheTrueCost) {
    // A £15-an-hour record; 15 x 8 hours makes the £120 day.
    const EmploymentRecord record = store(version(15, QDate(2020, 1, 6))); // £120 a day
    // The weekdays from 1 to 12 June are the ten days checked below.
    const QList<QDate> days = weekdaysBetween(QDate(2026, 6, 1), QDate(2026, 6, 12));
    ASSERT_EQ(days.size(), 10);
    Sickness paid = absence(days.first(), days.last(), 246.50);
    // Every absent day is marked as an SSP day, so the 246.50 counts as SSP paid in place of pay.
    paid.sspDays = days;
    addSickness(paid);

    const QList<VizEmpEntry> entries =
        chart_cost_entries::employeeEntries(db(), m_companyId, defaults(), kNow);

    ASSERT_EQ(entries.size(), 1);
    Employee employee;
    const LabourCostBreakdown adjusted =
        SspReportingService::annualEmployeeCost(db(), employee, record, *defaults(), kNow);
    ASSERT_NEAR(adjusted.normalPayReplacedBySsp, 1200, 0.001);
    const VizEmpEntry& entry = entries.first();
    EXPECT_EQ(entry.id, m_employeeId);
    EXPECT_EQ(entry.name, QStringLiteral("Ada Stone"));
    // The pay part is the pay left after the SSP days plus overtime and bonuses; SSP is its own
    // part, so the bar still adds up to totalCost.
    EXPECT_NEAR(entry.payPart, adjusted.basePay - 1200 + adjusted.overtime + adjusted.bonuses, 0.001);
    EXPECT_NEAR(entry.sspPart, 246.50, 0.001);
    EXPECT_NEAR(entry.niPart, adjusted.employerNi, 0.001);
    EXPECT_NEAR(entry.total(), adjusted.totalCost(), 0.001);
}

TEST_F(ChartCostEntriesTest, ListsActiveCurrentEmployeesLargestFirstWithTheirBonuses) {
    const EmploymentRecord ada = store(version(12, QDate(2020, 1, 6)));
    const qint64 bea = addEmployee(QStringLiteral("Bea"));
    EmploymentRecord beaRecord = version(20, QDate(2020, 1, 6));
    beaRecord.employeeId = bea;
    store(beaRecord);
    const qint64 cal = addEmployee(QStringLiteral("Cal"));
    EmploymentRecord calRecord = version(30, QDate(2020, 1, 6), false); // no current record
    calRecord.employeeId = cal;
    store(calRecord);
    const qint64 dan = addEmployee(QStringLiteral("Dan"));
    EmploymentRecord danRecord = version(40, QDate(2020, 1, 6));
    danRecord.employeeId = dan;
    store(danRecord);
    db().execute(QStringLiteral("UPDATE employees SET is_active = 0 WHERE id = ?"), {dan});
    addBonus(*ada.id, 30000, true);

    const QList<VizEmpEntry> entries =
        chart_cost_entries::employeeEntries(db(), m_companyId, defaults(), kNow);

    // Cal has no current record and Dan is inactive, so neither one is listed.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].id, m_employeeId); // £12 an hour with a £30,000 bonus outranks £20 an hour
    EXPECT_EQ(entries[1].id, bea);
    EXPECT_GT(entries[0].total(), entries[1].total());

    const QList<VizEmpEntry> withoutDefaults =
        chart_cost_entries::employeeEntries(db(), m_companyId, std::nullopt, kNow);
    ASSERT_EQ(withoutDefaults.size(), 2);
    EXPECT_EQ(withoutDefaults[0].total(), 0);
}

TEST_F(ChartCostEntriesTest, CompanyTotalsSkipCompaniesWithoutDefaultsOrEmployees) {
    store(version(15, QDate(2020, 1, 6)));
    const qint64 empty = addCompany();
    const qint64 noDefaults = addCompany();
    EmploymentRecord elsewhere = version(15, QDate(2020, 1, 6));
    elsewhere.companyId = noDefaults;
    store(elsewhere);
    // Every company other than the empty one gets an empty name, including the fixture company
    // with the employee.
    db().execute(QStringLiteral("UPDATE companies SET name = CASE id WHEN ? THEN 'Zed' ELSE '' END"),
                 {empty});

    // The defaults lookup is called per company; returning nullopt drops that company from the
    // totals.
    const QList<VizCompanyEntry> entries = chart_cost_entries::companyEntries(
        db(), [&](qint64 id) { return id == noDefaults ? std::nullopt : std::optional(standardDefaults()); },
        kNow);

    ASSERT_EQ(entries.size(), 1);
    // The empty company has no employees and the other has no defaults, so only the fixture
    // company remains, and its empty name is shown as "Unknown".
    EXPECT_EQ(entries[0].name, QStringLiteral("Unknown"));
    EXPECT_EQ(entries[0].employeeCount, 1);
    const QList<VizEmpEntry> own = chart_cost_entries::employeeEntries(db(), m_companyId, defaults(), kNow);
    // The company total is its one employee's chart total.
    EXPECT_NEAR(entries[0].total, own.first().total(), 0.001);
}

TEST_F(ChartCostEntriesTest, ProjectsCountTheirAssignments) {
    auto project = [&](const char* name, int active) {
        return insertRow(db(), QStringLiteral("projects"),
                         {{QStringLiteral("company_id"), m_companyId},
                          {QStringLiteral("project_name"), QString::fromLatin1(name)},
                          {QStringLiteral("is_active"), active}});
    };
    const qint64 bridge = project("Bridge", 1);
    project("Annex", 1);
    // An inactive project is left out of the list.
    project("Closed", 0);
    // The same employee is assigned three times and each assignment counts, so Bridge shows 3
    // employees.
    for (int i = 0; i < 3; ++i)
        db().execute(QStringLiteral("INSERT INTO project_employee_assignments (project_id, employee_id, "
                                    "company_id, assigned_from) VALUES (?, ?, ?, '2026-01-01')"),
                     {bridge, m_employeeId, m_companyId});
    db().execute(QStringLiteral("INSERT INTO subcontractors (id, first_name) VALUES (1, 'Sid')"));
    db().execute(
        QStringLiteral("INSERT INTO project_subcontractor_assignments (project_id, subcontractor_id, "
                       "company_id, assigned_from) VALUES (?, 1, ?, '2026-01-01')"),
        {bridge, m_companyId});

    const QList<VizProjectEntry> entries = chart_cost_entries::projectEntries(db(), m_companyId);

    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].projectName, QStringLiteral("Annex"));
    EXPECT_EQ(entries[0].employees + entries[0].subcontractors, 0);
    EXPECT_EQ(entries[1].employees, 3);
    EXPECT_EQ(entries[1].subcontractors, 1);
    EXPECT_DOUBLE_EQ(chart_cost_entries::headcountScale(entries), 6); // (3 + 1 + 1) x 1.2
}

// Builds an entry with only a pay part, so its total is the given figure.
VizEmpEntry entryOfTotal(qint64 id, double total) {
    VizEmpEntry entry;
    entry.id = id;
    entry.payPart = total;
    return entry;
}

TEST(ChartScales, LeaveRoomAboveTheTallestBar) {
    // The scale is the tallest total plus 15 %: 40,000 x 1.15 = 46,000, for employees and
    // companies alike.
    EXPECT_DOUBLE_EQ(chart_cost_entries::employeeScale({entryOfTotal(1, 40000), entryOfTotal(2, 30000)}),
                     46000);
    EXPECT_DOUBLE_EQ(
        chart_cost_entries::companyScale({{QStringLiteral("A"), 30000, 1}, {QStringLiteral("B"), 40000, 2}}),
        46000);
    // 1,000.5 x 1.15 = 1,150.575, rounded up to a whole number.
    EXPECT_DOUBLE_EQ(chart_cost_entries::workforceScale({{QStringLiteral("A"), 1000.5, 0, 0, 0, 0}}),
                     1151); // ceil(1150.575)
    // With no projects the scale is still (0 + 1) x 1.2, so the axis is not zero.
    EXPECT_DOUBLE_EQ(chart_cost_entries::headcountScale({}), 1.2);
}

TEST(CostPie, SlicesInLegendOrderWithShares) {
    VizEmpEntry a;
    a.id = 1;
    a.payPart = 600;
    a.sspPart = 100;
    a.niPart = 200;
    // Entry a totals 1,000, so its pay of 600 is a 60 % share.
    a.overheadPart = 100;
    VizEmpEntry b;
    b.id = 2;
    b.payPart = 1000;

    const QList<CostSlice> slices = chart_cost_entries::breakdownSlices(a);
    ASSERT_EQ(slices.size(), 4); // pension and holiday of 0 have no slice
    EXPECT_EQ(slices[0].label, QStringLiteral("Base Pay"));
    EXPECT_EQ(slices[1].label, QStringLiteral("SSP paid"));
    EXPECT_EQ(slices[2].label, QStringLiteral("Employer NI"));
    EXPECT_EQ(slices[3].label, QStringLiteral("Overheads"));
    EXPECT_DOUBLE_EQ(slices[0].share, 60);

    // Without a selected id, the pie sums every entry into one named entry: 600 + 1,000 = 1,600 of
    // pay.
    const VizEmpEntry all = chart_cost_entries::pieEntry({a, b}, std::nullopt);
    EXPECT_EQ(all.name, QStringLiteral("All Employees"));
    EXPECT_DOUBLE_EQ(all.payPart, 1600);
    // A listed id picks that employee's own entry.
    EXPECT_EQ(chart_cost_entries::pieEntry({a, b}, 2).id, 2);
    EXPECT_EQ(chart_cost_entries::pieEntry({a, b}, 99).id, 1); // gone: the first entry
}

} // namespace
} // namespace vexlow::test
