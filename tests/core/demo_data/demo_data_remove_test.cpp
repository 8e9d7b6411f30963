/*
 * Tests that demo data removal deletes only the installed demo set and clears the install record
 * in app settings. The fixture's helpers add the user's own rows and read tables back. Demo rows
 * are found either by the id lists recorded at install or, when those are gone, by a registration
 * number and a name matching together. Each test sets up data, calls remove and checks what
 * survives. The last test shows that one failed delete rolls back the whole removal.
 */
#include "demo_data_fixture.h"

#include "core/demo_data/demo_data_service.h"
#include "core/errors.h"

namespace vexlow::test {
namespace {

using DemoDataRemoveTest = DemoDataFixture;

// Checks the settings row after a removal: the installed flag reads back as zero and all three
// recorded id lists are null, not just empty.
void expectInstallRecordCleared() {
    const Row stored = DemoDataFixture::settings();
    EXPECT_EQ(stored.value(QStringLiteral("demo_data_installed")).toLongLong(), 0);
    for (const char* column : {"demo_company_ids", "demo_employee_ids", "demo_subcontractor_ids"})
        EXPECT_TRUE(stored.value(QString::fromUtf8(column)).isNull()) << column;
}

TEST_F(DemoDataRemoveTest, DeletesTheDemoSetAndSparesTheUsersOwnData) {
    // The user's own company shares a demo registration number; its name differs.
    const qint64 ownCompany = addCompany(QStringLiteral("Hartley & Sons Ltd"), QStringLiteral("12340003"));
    const qint64 ownEmployee = addEmployee(QStringLiteral("Rosa"), QStringLiteral("Hartley"));
    const qint64 ownSubcontractor = addSubcontractor(QStringLiteral("Hartley Skips Ltd"));
    DemoDataService::install(db());
    EXPECT_TRUE(DemoDataService::hasAnyDemoData(db()));

    // Ties between the two sets: the user's employee also works at a demo company, and demo people are
    // assigned to the user's own project, references that would otherwise block the deletion.
    const qint64 demoCompany =
        idByColumn("companies", "company_registration_number", QStringLiteral("12340001"));
    const qint64 demoEmployee = idByColumn("employees", "employee_number", QStringLiteral("APX002"));
    const qint64 demoSubcontractor =
        idByColumn("subcontractors", "business_name", QStringLiteral("Hollins Plant Hire Ltd"));
    // The user's employee gets an employment record at a demo company. employment_records must be
    // empty afterwards, so removal deletes such records along with the demo company instead of
    // being blocked by them.
    db().execute(
        QStringLiteral(
            "INSERT INTO employment_records (employee_id, company_id, job_title, pay_rate, "
            "start_date, effective_date) VALUES (?, ?, 'Estimator', 20, '2024-01-01', '2024-01-01')"),
        {ownEmployee, demoCompany});
    const qint64 ownProject = addProject(ownCompany, QStringLiteral("Barn conversion"));
    db().execute(
        QStringLiteral("INSERT INTO project_employee_assignments (project_id, employee_id, company_id, "
                       "assigned_from) VALUES (?, ?, ?, '2025-01-06')"),
        {ownProject, demoEmployee, ownCompany});
    db().execute(
        QStringLiteral("INSERT INTO project_subcontractor_assignments (project_id, subcontractor_id, "
                       "company_id, assigned_from) VALUES (?, ?, ?, '2025-01-06')"),
        {ownProject, demoSubcontractor, ownCompany});

    DemoDataService::remove(db());

    // Each table holds only the user's row. The demo company with the shared registration number
    // was told apart by name, and the user's project survived although demo people had been
    // assigned to it.
    EXPECT_EQ(idsOf("companies"), QList<qint64>{ownCompany});
    EXPECT_EQ(idsOf("employees"), QList<qint64>{ownEmployee});
    EXPECT_EQ(idsOf("subcontractors"), QList<qint64>{ownSubcontractor});
    EXPECT_EQ(idsOf("projects"), QList<qint64>{ownProject});
    for (const char* table : {"company_defaults", "employment_records", "subcontractor_company_links",
                              "project_employee_assignments", "project_subcontractor_assignments"})
        EXPECT_EQ(rowsIn(table), 0) << table;
    expectInstallRecordCleared();
    EXPECT_FALSE(DemoDataService::hasAnyDemoData(db()));
}

TEST_F(DemoDataRemoveTest, WithoutRecordedIdsOnlyCompaniesWithADemoNumberAndNameAreRemoved) {
    DemoDataService::install(db());
    // Wipes the install record so removal has to fall back on matching. Employee ids are set to an
    // empty string rather than null, so both forms of nothing recorded are exercised. Clearing the
    // flag makes hasAnyDemoData find the data by content.
    db().execute(QStringLiteral("UPDATE app_settings SET demo_data_installed = 0, demo_company_ids = NULL, "
                                "demo_employee_ids = '', demo_subcontractor_ids = NULL"));
    const qint64 ownCompany = addCompany(QStringLiteral("Hartley & Sons Ltd"), QStringLiteral("12340003"));
    // Added after install with a demo registration number but not a demo name, so removal must
    // keep it.
    EXPECT_TRUE(DemoDataService::hasAnyDemoData(db()));

    DemoDataService::remove(db());

    EXPECT_EQ(idsOf("companies"), QList<qint64>{ownCompany});
    for (const char* table :
         {"company_defaults", "employment_records", "subcontractor_company_links", "projects"})
        EXPECT_EQ(rowsIn(table), 0) << table;
    // People cannot be told apart from the user's own without recorded ids, so they stay.
    EXPECT_EQ(rowsIn("employees"), 100);
    EXPECT_EQ(rowsIn("subcontractors"), 5);
    expectInstallRecordCleared();
    EXPECT_FALSE(DemoDataService::hasAnyDemoData(db()));
}

TEST_F(DemoDataRemoveTest, UsersCompanyWithADemoNumberIsNotTakenForDemoData) {
    const qint64 ownCompany = addCompany(QStringLiteral("Hartley & Sons Ltd"), QStringLiteral("12340001"));
    // A registration number alone does not make hasAnyDemoData report demo data, and remove leaves
    // such a company in place.
    EXPECT_FALSE(DemoDataService::hasAnyDemoData(db()));

    DemoDataService::remove(db());
    EXPECT_EQ(idsOf("companies"), QList<qint64>{ownCompany});

    // A company that carries a demo company's name and number is recognised.
    addCompany(QStringLiteral("Apexline Roofing Ltd"), QStringLiteral("12340001"));
    EXPECT_TRUE(DemoDataService::hasAnyDemoData(db()));
}

TEST_F(DemoDataRemoveTest, AFailingDeletionUndoesTheWholeRemoval) {
    DemoDataService::install(db());
    const Row recorded = settings();
    // The trigger aborts every delete from subcontractors, so remove fails partway, possibly after
    // deleting rows from other tables.
    db().executeScript(QStringLiteral("CREATE TRIGGER keep_subcontractors BEFORE DELETE ON subcontractors "
                                      "BEGIN SELECT RAISE(ABORT, 'blocked by test'); END;"));

    EXPECT_THROW(DemoDataService::remove(db()), DatabaseError);

    // The counts and the settings row equal those from before the call, so every earlier delete
    // and the settings change were undone together.
    EXPECT_EQ(rowsIn("companies"), 10);
    EXPECT_EQ(rowsIn("employees"), 100);
    EXPECT_EQ(rowsIn("projects"), 28);
    EXPECT_EQ(settings(), recorded);

    // Once the trigger is dropped, the same removal succeeds, so the failed attempt left nothing
    // half done in its way.
    db().executeScript(QStringLiteral("DROP TRIGGER keep_subcontractors;"));
    DemoDataService::remove(db());
    EXPECT_EQ(rowsIn("subcontractors"), 0);
    EXPECT_FALSE(DemoDataService::hasAnyDemoData(db()));
}

} // namespace
} // namespace vexlow::test
