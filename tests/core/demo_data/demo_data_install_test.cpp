/*
 * Runs DemoDataService against a fresh database in each test and checks what it writes: the count
 * in each table, the ids it records in app_settings, employee numbering and names, employment
 * terms by role, subcontractor links and project numbers. Other tests cover installOrReactivate
 * bringing a hidden set back into view, rollback when an insert fails partway, refusal of a second
 * install, and what happens with no settings row. kInstalledCounts is the one table of expected
 * totals these tests share.
 */
#include "demo_data_fixture.h"

#include "core/demo_data/demo_data_service.h"
#include "core/errors.h"

#include <QStringList>

namespace vexlow::test {
namespace {

using DemoDataInstallTest = DemoDataFixture;

// Totals for one full set: 10 companies with 10 employees each, 17 subcontractor links across 5
// subcontractors, and 28 projects, which is three per company less two.
const std::pair<const char*, qint64> kInstalledCounts[] = {
    {"companies", 10},     {"company_defaults", 10},
    {"employees", 100},    {"employment_records", 100},
    {"subcontractors", 5}, {"subcontractor_company_links", 17},
    {"projects", 28},
};

// Used where nothing should have been written: every table in kInstalledCounts must be empty.
void expectNothingInstalled() {
    for (const auto& [table, expected] : kInstalledCounts)
        EXPECT_EQ(DemoDataFixture::rowsIn(table), 0) << table;
}

TEST_F(DemoDataInstallTest, StoresTheWholeSetAndRecordsItsIdsInCreationOrder) {
    DemoDataService::install(db());

    for (const auto& [table, expected] : kInstalledCounts)
        EXPECT_EQ(rowsIn(table), expected) << table;
    const Row stored = settings();
    EXPECT_EQ(stored.value(QStringLiteral("demo_data_installed")).toLongLong(), 1);
    // idsOf sorts by id, so each stored list must be in ascending id order, which is the order the
    // rows were created in.
    EXPECT_EQ(storedIds(stored.value(QStringLiteral("demo_company_ids"))), idsOf("companies"));
    EXPECT_EQ(storedIds(stored.value(QStringLiteral("demo_employee_ids"))), idsOf("employees"));
    EXPECT_EQ(storedIds(stored.value(QStringLiteral("demo_subcontractor_ids"))), idsOf("subcontractors"));
    // Installing writes no audit_log entries.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_log")), 0);
}

// The first-run screen's demo choice must never end in "already installed" while no company is in view.
TEST_F(DemoDataInstallTest, ExploringInstallsTheSetOrBringsAnInstalledOneBackIntoView) {
    // The user's own company starts hidden, so before the first call no company is active at all.
    const qint64 own = addCompany(QStringLiteral("Own Co"), QStringLiteral("99999999"));
    db().execute(QStringLiteral("UPDATE companies SET is_active = 0 WHERE id = ?"), {own});
    const auto activeCompanies = [] {
        return count(QStringLiteral("SELECT COUNT(*) FROM companies WHERE is_active = 1"));
    };

    // With no set installed, the call installs one, giving 10 active companies beside the inactive
    // own one.
    DemoDataService::installOrReactivate(db());
    EXPECT_EQ(activeCompanies(), 10);

    db().execute(QStringLiteral("UPDATE companies SET is_active = 0"));
    // With every company hidden, the call only reactivates the recorded demo companies: totals
    // stay at 11 companies and 100 employees, and the own company stays inactive.
    DemoDataService::installOrReactivate(db());
    EXPECT_EQ(activeCompanies(), 10);
    EXPECT_EQ(rowsIn("companies"), 11); // no second set
    EXPECT_EQ(rowsIn("employees"), 100);
    // Read through count(), the own company's is_active must still be 0.
    EXPECT_EQ(count(QStringLiteral("SELECT is_active FROM companies WHERE id = ?"), {own}), 0);

    // The install record outlived its companies: what is left goes, and a whole new set comes in.
    db().execute(QStringLiteral("DELETE FROM companies WHERE id <> ?"), {own});
    DemoDataService::installOrReactivate(db());
    // Every table holds exactly one set again; companies has one extra row for the own company.
    for (const auto& [table, expected] : kInstalledCounts)
        EXPECT_EQ(rowsIn(table), std::string(table) == "companies" ? expected + 1 : expected) << table;
    EXPECT_EQ(activeCompanies(), 10);
    EXPECT_EQ(storedIds(settings().value(QStringLiteral("demo_company_ids"))).size(), 10);
    EXPECT_TRUE(DemoDataService::hasAnyDemoData(db()));
}

TEST_F(DemoDataInstallTest, EmployeesAreNumberedAcrossCompaniesAndReuseTheThirtyNames) {
    DemoDataService::install(db());

    struct Expected {
        const char* employeeNumber;
        const char* niNumber;
        const char* phone;
        const char* town;
        const char* registrationNumber;
    };
    // Employees are numbered 1 to 100 across the companies in order, ten per company, so the
    // global position shows in the NI number and phone. NPH001 is the 21st employee and the first
    // of the third company (12340003); BCE010 is the 100th and the last of the tenth.
    const Expected cases[] = {
        {"APX001", "AB000001C", "07700 900001", "London", "12340001"},
        {"NPH001", "AB000021C", "07700 900021", "Leeds", "12340003"},
        {"BCE010", "AB000100C", "07700 900100", "Glasgow", "12340010"},
    };
    for (const Expected& expected : cases) {
        const Row row =
            db().query(QStringLiteral("SELECT e.ni_number, e.phone, e.town, c.company_registration_number "
                                      "FROM employees e JOIN employment_records r ON r.employee_id = e.id "
                                      "JOIN companies c ON c.id = r.company_id WHERE e.employee_number = ?"),
                       {QString::fromUtf8(expected.employeeNumber)})
                .value(0);
        SCOPED_TRACE(expected.employeeNumber);
        EXPECT_EQ(row.value(QStringLiteral("ni_number")).toString(), QString::fromUtf8(expected.niNumber));
        EXPECT_EQ(row.value(QStringLiteral("phone")).toString(), QString::fromUtf8(expected.phone));
        EXPECT_EQ(row.value(QStringLiteral("town")).toString(), QString::fromUtf8(expected.town));
        EXPECT_EQ(row.value(QStringLiteral("company_registration_number")).toString(),
                  QString::fromUtf8(expected.registrationNumber));
    }
    // Position 30 starts the name list again: the first employee of the fourth company.
    const auto nameOf = [](const char* number) {
        const Row row =
            db().query(QStringLiteral("SELECT first_name, last_name, email, address_line1 FROM employees "
                                      "WHERE employee_number = ?"),
                       {QString::fromUtf8(number)})
                .value(0);
        return QStringList{row.value(QStringLiteral("first_name")).toString(),
                           row.value(QStringLiteral("last_name")).toString(),
                           row.value(QStringLiteral("email")).toString(),
                           row.value(QStringLiteral("address_line1")).toString()};
    };
    // CGW001 is the 31st employee, position 30 counting from zero, so it repeats the name, email
    // and address of APX001, while APX002 must differ.
    EXPECT_EQ(nameOf("CGW001"), nameOf("APX001"));
    EXPECT_NE(nameOf("APX002"), nameOf("APX001"));
    const QStringList first = nameOf("APX001");
    // The email is first.last in lower case at the demo domain.
    EXPECT_EQ(first.at(2), first.at(0).toLower() + QLatin1Char('.') + first.at(1).toLower() +
                               QStringLiteral("@vexlow-demo.example"));
    // Names repeat, but all 100 NI numbers are distinct.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT ni_number) FROM employees")), 100);
}

TEST_F(DemoDataInstallTest, EmploymentRecordsFollowTheRole) {
    DemoDataService::install(db());

    struct Expected {
        const char* employeeNumber;
        const char* payType;
        double payRate;
        const char* payPeriod;
        qint64 apprentice;
        double training;
        double tools;
        const char* startDate;
        const char* birthYearFrom;
    };
    // Apprentices (APX009, MER010) start on 2024-09-01 with 500 training and a lower hourly rate;
    // the others start on 2023-01-15.
    const Expected cases[] = {
        // A salary is annual, so it is stored with the annual pay period.
        {"APX001", "salary", 48000, "annual", 0, 150, 0, "2023-01-15T00:00:00.000", "1970"},
        {"APX002", "hourly", 26.00, "weekly", 0, 150, 300, "2023-01-15T00:00:00.000", "1970"},
        {"APX009", "hourly", 10.90, "weekly", 1, 500, 150, "2024-09-01T00:00:00.000", "2006"},
        {"MER001", "salary", 52000, "annual", 0, 150, 0, "2023-01-15T00:00:00.000", "1970"},
        {"MER010", "hourly", 11.40, "weekly", 1, 500, 200, "2024-09-01T00:00:00.000", "2006"},
    };
    for (const Expected& expected : cases) {
        const Row row =
            db().query(QStringLiteral("SELECT r.*, e.date_of_birth FROM employment_records r "
                                      "JOIN employees e ON e.id = r.employee_id WHERE e.employee_number = ?"),
                       {QString::fromUtf8(expected.employeeNumber)})
                .value(0);
        SCOPED_TRACE(expected.employeeNumber);
        EXPECT_EQ(row.value(QStringLiteral("pay_type")).toString(), QString::fromUtf8(expected.payType));
        EXPECT_DOUBLE_EQ(row.value(QStringLiteral("pay_rate")).toDouble(), expected.payRate);
        EXPECT_EQ(row.value(QStringLiteral("pay_period")).toString(), QString::fromUtf8(expected.payPeriod));
        EXPECT_EQ(row.value(QStringLiteral("is_apprentice")).toLongLong(), expected.apprentice);
        EXPECT_DOUBLE_EQ(row.value(QStringLiteral("training")).toDouble(), expected.training);
        EXPECT_DOUBLE_EQ(row.value(QStringLiteral("tools")).toDouble(), expected.tools);
        EXPECT_EQ(row.value(QStringLiteral("start_date")).toString(), QString::fromUtf8(expected.startDate));
        // Every record takes 2023-01-15 as its effective date, apprentices included, even though
        // they start later.
        EXPECT_EQ(row.value(QStringLiteral("effective_date")).toString(),
                  QStringLiteral("2023-01-15T00:00:00.000"));
        EXPECT_EQ(row.value(QStringLiteral("is_current")).toLongLong(), 1);
        const QString birth = row.value(QStringLiteral("date_of_birth")).toString();
        // Dates compare as text, so the bounds are year prefixes: apprentices are born from 2006
        // and before 2008, the others from 1970 and before 1996.
        EXPECT_GE(birth, QString::fromUtf8(expected.birthYearFrom)) << birth.toStdString();
        EXPECT_LT(birth, expected.apprentice ? QStringLiteral("2008") : QStringLiteral("1996"))
            << birth.toStdString();
    }
    // Extends the apprentice start date from the sampled cases to every apprentice record.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employment_records WHERE is_apprentice = 1 "
                                   "AND start_date <> '2024-09-01T00:00:00.000'")),
              0);
}

TEST_F(DemoDataInstallTest, SubcontractorsAreLinkedToTheirCompaniesOnTheirTerms) {
    DemoDataService::install(db());

    // substr(..., 7) keeps the last two digits of the registration number, so 12340001 shows as
    // "01". The links subquery is ordered by company_id for the joined company list, and GROUP BY
    // gives one row per subcontractor.
    const Rows rows = db().query(QStringLiteral(
        "SELECT s.entity_type, l.trade, l.rate_type, l.rate_amount, l.pay_period, l.vat_rate, "
        "group_concat(substr(c.company_registration_number, 7), ' ') AS companies FROM subcontractors s "
        "JOIN (SELECT * FROM subcontractor_company_links ORDER BY company_id) l ON l.subcontractor_id = s.id "
        "JOIN companies c ON c.id = l.company_id GROUP BY s.id ORDER BY s.id"));
    // Fields are entity type, trade, rate type, rate amount and company suffixes; the links per
    // subcontractor, 3 + 4 + 3 + 3 + 4, make the 17 in kInstalledCounts.
    const QStringList expected{
        QStringLiteral("sole_trader|Demolition|day_rate|320|01 04 07"),
        QStringLiteral("limited_company|Plant & Machinery|day_rate|550|04 05 08 10"),
        QStringLiteral("limited_company|Traffic Management|day_rate|480|04 08 10"),
        QStringLiteral("sole_trader|Electrical Subcontract|hourly|45|02 06 07"),
        QStringLiteral("limited_company|Waste Management|fixed|280|01 04 07 09"),
    };
    QStringList actual;
    for (const Row& row : rows) {
        // QString::number drops a zero fraction, so a rate of 320.0 reads as 320.
        actual.append(QStringList{row.value(QStringLiteral("entity_type")).toString(),
                                  row.value(QStringLiteral("trade")).toString(),
                                  row.value(QStringLiteral("rate_type")).toString(),
                                  QString::number(row.value(QStringLiteral("rate_amount")).toDouble()),
                                  row.value(QStringLiteral("companies")).toString()}
                          .join(QLatin1Char('|')));
        EXPECT_EQ(row.value(QStringLiteral("pay_period")).toString(), QStringLiteral("weekly"));
        EXPECT_DOUBLE_EQ(row.value(QStringLiteral("vat_rate")).toDouble(), 20.0);
    }
    EXPECT_EQ(actual, expected);
    // Sole traders must have both names, and limited companies must have a business name and no
    // first name.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM subcontractors WHERE entity_type = 'sole_trader' "
                                   "AND (first_name IS NULL OR last_name IS NULL)")),
              0);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM subcontractors WHERE entity_type = 'limited_company' "
                             "AND (business_name IS NULL OR first_name IS NOT NULL)")),
        0);
}

TEST_F(DemoDataInstallTest, ProjectsCarryTheirCompanysPrefixAndNumbering) {
    DemoDataService::install(db());

    const QStringList threeProjects{QStringLiteral("-2024-001"), QStringLiteral("-2024-002"),
                                    QStringLiteral("-2025-001")};
    QStringList expected;
    // Expected numbers run per company prefix in company order; PMS lacks its third project and
    // ATL its second, so 10 × 3 − 2 = 28.
    for (const char* prefix : {"APX", "MER", "NPH", "CGW", "SLJ", "PMS", "RCL", "ATL", "CVG", "BCE"}) {
        const QString p = QString::fromUtf8(prefix);
        QStringList suffixes = threeProjects;
        if (p == QStringLiteral("PMS"))
            suffixes.removeLast();
        if (p == QStringLiteral("ATL"))
            suffixes.removeAt(1);
        for (const QString& suffix : suffixes)
            expected << p + suffix;
    }
    QStringList actual;
    // Joining to each company's 001 employee pairs every project with exactly one employee, so the
    // first three letters of both numbers must agree.
    for (const Row& row :
         db().query(QStringLiteral("SELECT p.project_number, e.employee_number FROM projects p "
                                   "JOIN employment_records r ON r.company_id = p.company_id "
                                   "JOIN employees e ON e.id = r.employee_id "
                                   "WHERE e.employee_number LIKE '%001' ORDER BY p.id"))) {
        const QString number = row.value(QStringLiteral("project_number")).toString();
        EXPECT_EQ(number.left(3), row.value(QStringLiteral("employee_number")).toString().left(3))
            << number.toStdString();
        actual << number;
    }
    EXPECT_EQ(actual, expected);
    // Every project must be completed or active, carry a client, a quote and a start date, and not
    // end before it starts.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM projects WHERE status NOT IN ('completed', 'active') "
                             "OR client_name IS NULL OR quoted_value IS NULL OR start_date IS NULL "
                             "OR expected_end_date < start_date")),
        0);
}

TEST_F(DemoDataInstallTest, AFailureHalfwayLeavesNothingAndALaterInstallSucceeds) {
    // The trigger fails the insert of BCE-2025-001, the last project by id in a full install, so
    // the install fails after nearly everything else is in.
    db().executeScript(QStringLiteral("CREATE TRIGGER block_last_project BEFORE INSERT ON projects "
                                      "WHEN NEW.project_number = 'BCE-2025-001' "
                                      "BEGIN SELECT RAISE(ABORT, 'blocked by test'); END;"));

    EXPECT_THROW(DemoDataService::install(db()), DatabaseError);

    // Everything written before the failure must be undone, and the settings row must show no
    // install.
    expectNothingInstalled();
    const Row stored = settings();
    EXPECT_EQ(stored.value(QStringLiteral("demo_data_installed")).toLongLong(), 0);
    EXPECT_TRUE(stored.value(QStringLiteral("demo_company_ids")).isNull());
    EXPECT_FALSE(DemoDataService::hasAnyDemoData(db()));

    db().executeScript(QStringLiteral("DROP TRIGGER block_last_project;"));
    // The failed attempt must not block a later install once the trigger is gone.
    DemoDataService::install(db());
    EXPECT_EQ(rowsIn("projects"), 28);
}

TEST_F(DemoDataInstallTest, ASecondInstallIsRefusedAndAddsNothing) {
    DemoDataService::install(db());
    const QVariant recorded = settings().value(QStringLiteral("demo_employee_ids"));

    // A second install throws StateError and leaves the table totals and the recorded employee ids
    // as they were.
    EXPECT_THROW(DemoDataService::install(db()), StateError);

    for (const auto& [table, expected] : kInstalledCounts)
        EXPECT_EQ(rowsIn(table), expected) << table;
    EXPECT_EQ(settings().value(QStringLiteral("demo_employee_ids")), recorded);
}

TEST_F(DemoDataInstallTest, WithoutASettingsRowNothingIsInstalledOrRemoved) {
    // With app_settings empty there is nowhere to record an install, so install is refused with
    // StateError, while remove still returns normally.
    db().execute(QStringLiteral("DELETE FROM app_settings"));

    EXPECT_FALSE(DemoDataService::hasAnyDemoData(db()));
    EXPECT_THROW(DemoDataService::install(db()), StateError);
    expectNothingInstalled();
    EXPECT_NO_THROW(DemoDataService::remove(db()));
}

} // namespace
} // namespace vexlow::test
