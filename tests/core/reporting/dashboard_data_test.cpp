/*
 * Tests the dashboard's summary loader and its alert list against a seeded database of two
 * companies. loadSummary gathers, for one company as of a given day, the counts, the recent
 * employees and projects, insurance expiries, birthdays and a minimum-wage check.
 * dashboard_alerts::alertsOf turns that summary into ordered alert lines. costEntries separately
 * costs each active employee's current record, either from an open database or from the database's
 * file.
 */
#include "support/database_fixture.h"
#include "support/employment_record_builder.h"

#include "core/costing/labour_cost_calculator.h"
#include "core/models/subcontractor.h"
#include "core/reporting/dashboard_alerts.h"
#include "core/reporting/dashboard_data.h"
#include "core/utils/date_time.h"

namespace vexlow::test {
namespace {

// Every expiry and birthday in these tests is placed relative to this day in July.
const QDate kToday(2026, 7, 14);

class DashboardDataTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        // The tests refer to these two companies as 1 and 2.
        db().execute(QStringLiteral("INSERT INTO companies (name) VALUES ('Acme'), ('Other')"));
    }

    // Each employee gets one current hourly record as a Joiner with 5 overtime hours a week; the
    // cost test relies on that overtime to show it is left out.
    qint64 addEmployee(const char* first, const char* last, qint64 company, const QVariant& born = {},
                       const char* updated = "2026-01-01 10:00:00", bool active = true, double rate = 15) {
        db().execute(
            QStringLiteral("INSERT INTO employees (first_name, last_name, date_of_birth, is_active, "
                           "updated_at) VALUES (?, ?, ?, ?, ?)"),
            {QLatin1String(first), QLatin1String(last), born, active ? 1 : 0, QLatin1String(updated)});
        const qint64 id = db().lastInsertId();
        EmploymentRecord record = hourlyVersion(id, company, rate, QDate(2024, 1, 1), true);
        record.jobTitle = QStringLiteral("Joiner");
        record.regularOvertimeHoursPerWeek = 5;
        storedVersion(db(), record);
        return id;
    }

    qint64 addSubcontractor(const QVariant& business, const char* last, std::optional<int> liabilityDays,
                            std::optional<int> indemnityDays, bool active = true) {
        // An expiry is given in days from kToday; no days means no date is stored for that cover.
        const auto expiry = [](std::optional<int> days) {
            return days ? QVariant(toIsoLocal(kToday.addDays(*days))) : QVariant();
        };
        db().execute(
            QStringLiteral("INSERT INTO subcontractors (entity_type, business_name, first_name, "
                           "last_name, public_liability_expiry, professional_indemnity_expiry, "
                           "is_active) VALUES ('sole_trader', ?, 'Sam', ?, ?, ?, ?)"),
            {business, QLatin1String(last), expiry(liabilityDays), expiry(indemnityDays), active ? 1 : 0});
        return db().lastInsertId();
    }

    // Each call adds another rate row for the pair, current only when asked.
    void link(qint64 subcontractor, qint64 company, bool current) {
        db().execute(QStringLiteral("INSERT INTO subcontractor_company_links (subcontractor_id, company_id, "
                                    "trade, rate_type, rate_amount, effective_date, is_current) "
                                    "VALUES (?, ?, 'Roofer', 'day_rate', 200, '2025-01-01', ?)"),
                     {subcontractor, company, current ? 1 : 0});
    }

    void addProject(const char* name, qint64 company, const char* status, const char* updated,
                    bool active = true) {
        db().execute(
            QStringLiteral("INSERT INTO projects (company_id, project_name, status, is_active, updated_at) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {company, QLatin1String(name), QLatin1String(status), active ? 1 : 0, QLatin1String(updated)});
    }

    // Reduces the alerts to their texts, so whole lists and their order can be compared.
    static QStringList alertTexts(const DashboardData& data) {
        QStringList texts;
        for (const Alert& alert : dashboard_alerts::alertsOf(data))
            texts.append(alert.text);
        return texts;
    }
};

TEST_F(DashboardDataTest, CountsAndRecentListsCoverOnlyTheCompanysActivePeople) {
    // The updated_at times decide which employees count as recent.
    addEmployee("Ann", "Old", 1, {}, "2026-01-01 09:00:00");
    const qint64 newest = addEmployee("Bob", "New", 1, {}, "2026-06-01 09:00:00");
    addEmployee("Cy", "Mid", 1, {}, "2026-03-01 09:00:00");
    addEmployee("Di", "Later", 1, {}, "2026-02-01 09:00:00");
    // Ed has the latest update but is inactive, so he is in neither the count nor the recent list.
    addEmployee("Ed", "Gone", 1, {}, "2026-12-01 09:00:00", false);
    addEmployee("Fay", "Elsewhere", 2);
    const qint64 current = addSubcontractor({}, "Current", std::nullopt, std::nullopt);
    link(current, 1, true);
    link(current, 1, false); // an earlier rate: still one subcontractor
    // Past has no current link and Idle is inactive, so neither one is counted.
    link(addSubcontractor({}, "Past", std::nullopt, std::nullopt), 1, false);
    link(addSubcontractor({}, "Idle", std::nullopt, std::nullopt, false), 1, true);
    addProject("Roof", 1, "active", "2026-01-01 00:00:00");
    // Barn is quoted rather than active, so it is outside the active count but still among the
    // recent projects.
    addProject("Barn", 1, "quoted", "2026-05-01 00:00:00");
    addProject("Shed", 1, "active", "2026-04-01 00:00:00");
    addProject("Mill", 1, "active", "2026-03-01 00:00:00");
    // Dead is inactive and, though updated last, appears in neither list.
    addProject("Dead", 1, "active", "2026-09-01 00:00:00", false);

    const DashboardData data = dashboard_data::loadSummary(db(), 1, kToday);

    EXPECT_EQ(data.activeEmployees, 4);
    EXPECT_EQ(data.subcontractors, 1);
    EXPECT_EQ(data.activeProjects, 3);
    // Each recent list holds three entries, newest update first: Bob, Cy and Di; Barn, Shed and
    // Mill.
    ASSERT_EQ(data.recentEmployees.size(), 3);
    EXPECT_EQ(data.recentEmployees[0].employee.id, newest);
    EXPECT_EQ(data.recentEmployees[0].jobTitle, QStringLiteral("Joiner"));
    EXPECT_EQ(data.recentEmployees[1].employee.lastName, QStringLiteral("Mid"));
    EXPECT_EQ(data.recentEmployees[2].employee.lastName, QStringLiteral("Later"));
    ASSERT_EQ(data.recentProjects.size(), 3);
    EXPECT_EQ(data.recentProjects[0].projectName, QStringLiteral("Barn"));
    EXPECT_EQ(data.recentProjects[2].projectName, QStringLiteral("Mill"));
    // With nothing to announce, the alert list is one placeholder line.
    EXPECT_EQ(alertTexts(data), QStringList{QStringLiteral("No alerts at this time")});

    // A company with no rows gives zero counts and empty lists.
    const DashboardData empty = dashboard_data::loadSummary(db(), 99, kToday);
    EXPECT_EQ(empty.activeEmployees + empty.subcontractors + empty.activeProjects, 0);
    EXPECT_TRUE(empty.recentEmployees.isEmpty() && empty.recentProjects.isEmpty());
}

TEST_F(DashboardDataTest, InsuranceWithinThirtyDaysOrExpiredIsAnnouncedOncePerSubcontractor) {
    // Each case gives the business name, the person's last name, the days to each expiry and the
    // number of company links to add.
    const struct {
        QVariant business;
        const char* last;
        std::optional<int> liability;
        std::optional<int> indemnity;
        int links;
    } cases[] = {
        {QStringLiteral("Thirty Ltd"), "A", 30, std::nullopt, 1},
        {QStringLiteral("ThirtyOne Ltd"), "B", 31, 45, 1},         // none
        {QVariant(), "Lapsed", std::nullopt, -400, 1},             // expired last year, by name
        {QStringLiteral("Today Ltd"), "C", 0, 0, 1},               // both policies: one alert
        {QStringLiteral("Relinked Ltd"), "D", 5, std::nullopt, 3}, // a rate changed twice: one alert
        {QStringLiteral(""), "Blank", 10, std::nullopt, 1},        // empty business name: the person's name
    };
    for (const auto& c : cases) {
        const qint64 id = addSubcontractor(c.business, c.last, c.liability, c.indemnity);
        for (int i = 0; i < c.links; ++i)
            link(id, 1, i == 0);
    }
    // A subcontractor of the other company and an inactive one are both due within a day, yet
    // neither one is announced.
    link(addSubcontractor(QStringLiteral("Other Co Ltd"), "E", 1, std::nullopt), 2, true);
    link(addSubcontractor(QStringLiteral("Retired Ltd"), "F", 1, std::nullopt, false), 1, true);

    const DashboardData data = dashboard_data::loadSummary(db(), 1, kToday);

    // Alerts follow the order in which the subcontractors were added; a null or empty business
    // name falls back to the first and last name.
    EXPECT_EQ(alertTexts(data), (QStringList{QStringLiteral("Insurance expiring: Thirty Ltd"),
                                             QStringLiteral("Insurance expiring: Sam Lapsed"),
                                             QStringLiteral("Insurance expiring: Today Ltd"),
                                             QStringLiteral("Insurance expiring: Relinked Ltd"),
                                             QStringLiteral("Insurance expiring: Sam Blank")}));
    for (const Alert& alert : dashboard_alerts::alertsOf(data)) {
        EXPECT_EQ(alert.kind, Alert::Kind::Warning);
        // Insurance alerts are warnings with target 2.
        EXPECT_EQ(alert.target, 2);
    }
}

// The dashboard announces exactly the subcontractors whose status the list shows as expiring or expired: the
// worst of every cover, "Other" included, by calendar date whatever the hour.
TEST_F(DashboardDataTest, InsuranceAlertsFollowTheListsStatusOfEveryCover) {
    const struct {
        const char* name;
        int otherDays; // the other cover's expiry, in days from today
        InsuranceStatus status;
    } cases[] = {
        {"Yesterday Ltd", -1, InsuranceStatus::expired},
        {"Today Ltd", 0, InsuranceStatus::expiringSoon},
        {"Thirty Ltd", 30, InsuranceStatus::expiringSoon},
        {"ThirtyOne Ltd", 31, InsuranceStatus::valid},
    };
    QStringList expected;
    for (const auto& c : cases) {
        // The liability cover is 400 days out, so the other cover alone decides the status.
        const qint64 id = addSubcontractor(QString::fromLatin1(c.name), "A", 400, std::nullopt);
        db().execute(QStringLiteral("UPDATE subcontractors SET other_insurance_expiry = ? WHERE id = ?"),
                     {toIsoLocal(kToday.addDays(c.otherDays)), id});
        link(id, 1, true);
        const Subcontractor stored = Subcontractor::fromMap(
            onlyRow(QStringLiteral("SELECT * FROM subcontractors WHERE id = ?"), {id}));
        // Late in the day: a day's last hours do not make a cover expire early, nor keep one due.
        EXPECT_EQ(stored.insuranceStatus(QDateTime(kToday, QTime(23, 30))), c.status) << c.name;
        if (c.status != InsuranceStatus::valid)
            expected.append(QStringLiteral("Insurance expiring: ") + QString::fromLatin1(c.name));
    }
    // Only the expired and expiring subcontractors appear, in case order, so the dashboard agrees
    // with the status shown in the list.
    EXPECT_EQ(alertTexts(dashboard_data::loadSummary(db(), 1, kToday)), expected);
}

TEST_F(DashboardDataTest, BirthdaysOfTheCurrentMonthFollowInsuranceInDayOrder) {
    addEmployee("Jo", "Late", 1, toIsoLocal(QDate(1990, 7, 28)));
    addEmployee("Al", "Early", 1, toIsoLocal(QDate(1985, 7, 3)));
    // An August birthday is outside the current month and is not listed.
    addEmployee("Mo", "August", 1, toIsoLocal(QDate(1985, 8, 3)));
    // A date of birth that cannot be read is skipped without stopping the summary.
    addEmployee("Ty", "Unreadable", 1, QStringLiteral("July the third"));
    // A first name of "%1" must come through literally in the alert text.
    addEmployee("%1", "Percent", 1, QStringLiteral("2001-07-09"));
    link(addSubcontractor(QStringLiteral("Cover Ltd"), "A", 3, std::nullopt), 1, true);

    const DashboardData data = dashboard_data::loadSummary(db(), 1, kToday);
    const QList<Alert> alerts = dashboard_alerts::alertsOf(data);

    // Insurance comes first, then this month's birthdays in day order, including days already
    // past, each shown as day/month without padding.
    EXPECT_EQ(alertTexts(data), (QStringList{QStringLiteral("Insurance expiring: Cover Ltd"),
                                             QStringLiteral("🎂 Birthday this month: Al Early (3/7)"),
                                             QStringLiteral("🎂 Birthday this month: %1 Percent (9/7)"),
                                             QStringLiteral("🎂 Birthday this month: Jo Late (28/7)")}));
    EXPECT_EQ(alerts[1].kind, Alert::Kind::Info);
    // Birthday alerts are info with target 1; an empty summary gives the lone placeholder as a
    // success with no target.
    EXPECT_EQ(alerts[1].target, 1);
    EXPECT_EQ(dashboard_alerts::alertsOf({}).at(0).target, std::nullopt);
    EXPECT_EQ(dashboard_alerts::alertsOf({}).at(0).kind, Alert::Kind::Success);
}

TEST_F(DashboardDataTest, TheSummaryChecksTheActiveStaffAgainstTheMinimumWage) {
    const qint64 underpaid =
        addEmployee("Under", "Paid", 1, toIsoLocal(QDate(1990, 1, 1)), "2026-01-01 00:00:00", true, 11);
    // The inactive employee and the one at the other company are paid £5, yet neither one is
    // checked.
    addEmployee("Gone", "Away", 1, {}, "2026-01-01 00:00:00", false, 5);
    addEmployee("Else", "Where", 2, {}, "2026-01-01 00:00:00", true, 5);

    const DashboardData data = dashboard_data::loadSummary(db(), 1, kToday);

    ASSERT_EQ(data.minimumWage.employees.size(), 1);
    EXPECT_EQ(alertTexts(data),
              QStringList{QStringLiteral("Below minimum wage: Under Paid, £11.00 an hour against £12.71")});
    // The alert carries the underpaid employee's id.
    EXPECT_EQ(dashboard_alerts::alertsOf(data).first().employeeId, underpaid);
}

TEST_F(DashboardDataTest, CostEntriesAreTheCurrentRecordAloneMostExpensiveFirst) {
    addEmployee("Low", "Paid", 1, toIsoLocal(QDate(1980, 1, 1)), "2026-01-01 00:00:00", true, 12);
    // Born on 1 January 2008, Young is 18 on kToday.
    addEmployee("Young", "Starter", 1, toIsoLocal(QDate(2008, 1, 1)), "2026-01-01 00:00:00", true, 20);
    addEmployee("High", "Paid", 1, QStringLiteral("not a date"), "2026-01-01 00:00:00", true, 30);
    addEmployee("Other", "Firm", 2);
    const CompanyDefaults defaults;

    const QList<EmpCostEntry> entries = dashboard_data::costEntries(db(), 1, defaults, kToday);

    // Only company 1's three employees are costed, with the largest total first.
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].name, QStringLiteral("High Paid"));
    EXPECT_EQ(entries[1].name, QStringLiteral("Young Starter"));
    EXPECT_EQ(entries[2].name, QStringLiteral("Low Paid"));
    // No overtime although the record has some; an 18-year-old pays no employer NI below the upper threshold,
    // and a date of birth that cannot be read gives no relief.
    EXPECT_DOUBLE_EQ(entries[0].basePay, 30 * 40 * 52);
    EXPECT_DOUBLE_EQ(entries[1].employerNi, 0);
    EXPECT_GT(entries[0].employerNi, 0);
    EXPECT_GT(entries[2].employerNi, 0);
    for (const EmpCostEntry& entry : entries)
        EXPECT_GT(entry.holiday, 0);

    // Without company defaults nothing is costed and the list is empty.
    EXPECT_TRUE(dashboard_data::costEntries(db(), 1, std::nullopt, kToday).isEmpty());
    const QList<EmpCostEntry> fromFile =
        dashboard_data::costEntriesFromFile(dashboard_data::databaseFileOf(db()), 1, defaults, kToday);
    ASSERT_EQ(fromFile.size(), 3);
    EXPECT_DOUBLE_EQ(fromFile[1].total(), entries[1].total());
}

} // namespace
} // namespace vexlow::test
