/*
 * Checks that a bundle import treats its content strictly as data. Keys that are not columns are
 * dropped, one bad part rolls back the whole import, and rows pointing outside the bundle are
 * skipped. The builders below make minimal rows with fixed ids, so each test can aim a reference
 * at an id that is or is not in the bundle. Tests run on BundleFixture's fresh database and seed
 * companies first wherever counts must rise from a non-empty start.
 */
#include "bundle_fixture.h"

#include "core/bundle/bundle_codec.h"
#include "core/bundle/bundle_service.h"

#include <functional>

namespace vexlow::test {
namespace {

// Always employee 1 of company 1; only the id and title vary, and bonuses find the record through
// this id, so record(10, …) is what bonus(10, …) points at.
Json record(qint64 id, const char* jobTitle) {
    return Json{{"id", id},
                {"employee_id", 1},
                {"company_id", 1},
                {"job_title", jobTitle},
                {"pay_rate", 12.0},
                {"start_date", "2024-01-01"},
                {"effective_date", "2024-01-01"}};
}

// The bonus id is always 1; only the record it points at varies, so a test can aim it at the same
// employee's record, another employee's, or one the bundle lacks.
Json bonus(qint64 recordId, double amount) {
    return Json{{"id", 1},
                {"employment_record_id", recordId},
                {"bonus_amount", amount},
                {"effective_date", "2024-06-01"}};
}

// An employee entry without a "sickness" list, as older bundles have.
Json employeeEntry(qint64 id, const char* firstName, const Json& records,
                   const Json& bonuses = Json::array()) {
    // The last name is always "Doe"; one refusal case erases it to reach the employees table's NOT
    // NULL rule.
    return Json{{"employee", {{"id", id}, {"first_name", firstName}, {"last_name", "Doe"}}},
                {"employment_records", records},
                {"bonuses", bonuses},
                {"notes", Json::array()},
                {"documents", Json::array()}};
}

// The business name "Sub Ltd" is what the skipping test joins on to find the subcontractor
// assignment that came in.
Json subcontractorEntry(qint64 id) {
    return Json{{"subcontractor", {{"id", id}, {"business_name", "Sub Ltd"}}},
                {"links", Json::array()},
                {"notes", Json::array()},
                {"documents", Json::array()}};
}

// The column argument picks the reference column, so one builder makes both employee and
// subcontractor assignments. The id and project_id are fixed at 1, matching the single project the
// skipping test builds.
Json assignment(const char* column, qint64 id) {
    return Json{
        {"id", 1}, {"project_id", 1}, {"company_id", 1}, {column, id}, {"assigned_from", "2025-01-01"}};
}

using BundleImportSafetyTest = BundleFixture;

// Keys are matched against the table's columns; anything else is dropped, never spliced into SQL.
TEST_F(BundleImportSafetyTest, KeysThatAreNotColumnsAreIgnoredNotExecuted) {
    // Seeding first means the checks below show exactly one more row in each table, not merely
    // some rows.
    seedCompanies();
    const qint64 companiesBefore = rowsIn("companies");
    const qint64 employeesBefore = rowsIn("employees");
    // These keys are shaped as SQL fragments: spliced into an INSERT, they would drop tables or
    // delete rows. The counts below show both tables still exist and grew by one.
    Json company{{"id", 5},
                 {"name", "Hostile Ltd"},
                 {"name) VALUES (1); DROP TABLE companies; --", "boom"},
                 {"is_active\" = 0; DELETE FROM employees; --", 1}};
    Json entry = emptyCompanyEntry(company);
    entry["employees"].push_back(employeeEntry(1, "Eve", Json::array({record(10, "Tester")})));
    // A hostile key on the nested employee object whose value is itself an object; it is dropped
    // like the others.
    entry["employees"][0]["employee"]["last_name'); DROP TABLE employees; --"] = {{"nested", true}};
    const QString bundle = filePath(QStringLiteral("hostile.vxbundle"));
    // Sealing with a password and reading back through importBundleFile takes the hostile document
    // through decryption as well as import.
    writeFile(bundle, bundle_codec::seal(documentWith(Json::array({entry})), QStringLiteral("pw"),
                                         bundle_crypto::kKeyDerivationIterations));

    // importBundleFile returns the number of employees imported, here Eve alone.
    EXPECT_EQ(BundleService::importBundleFile(db(), bundle, QStringLiteral("pw")), 1);
    EXPECT_EQ(rowsIn("companies"), companiesBefore + 1);
    EXPECT_EQ(rowsIn("employees"), employeesBefore + 1);
    // The company keeps its proper name, and is_active stays 1 despite the key that opens with
    // is_active and asks for 0.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM companies WHERE name = 'Hostile Ltd' AND is_active = 1")),
        1);
}

// A value of the wrong kind, a missing list or a refused row anywhere rolls the whole bundle back.
TEST_F(BundleImportSafetyTest, ABadPartFailsTheWholeImportWithNothingStored) {
    seedCompanies();
    // The damage always sits in this second company, after an undamaged first one. Finding no rows
    // afterwards therefore shows the whole bundle was rolled back, not just the bad part.
    Json second = emptyCompanyEntry({{"id", 2}, {"name", "Second Ltd"}});
    second["employees"].push_back(employeeEntry(1, "Finn", Json::array({record(10, "Joiner")})));
    const Json good =
        documentWith(Json::array({emptyCompanyEntry({{"id", 1}, {"name", "First Ltd"}}), second}));

    struct Case {
        const char* name;
        std::function<void(Json&)> damage;
        const char* message;
    };
    // Returns a reference into the document, so each damage edits the copy in place.
    const auto employee = [](Json& d) -> Json& { return d["companies"][1]["employees"][0]["employee"]; };
    // Shared by four cases: an object, an array, a boolean and an unsigned value beyond the signed
    // 64-bit range all get this same refusal.
    const char* const kWrongKind =
        "The bundle holds a value in employees.first_name that is not a number, a text or null.";
    const Case cases[] = {
        {"object",
         [&](Json& d) {
             employee(d)["first_name"] = {{"text", "Finn"}};
         },
         kWrongKind},
        {"array", [&](Json& d) { employee(d)["first_name"] = Json::array({"Finn"}); }, kWrongKind},
        {"boolean", [&](Json& d) { employee(d)["first_name"] = true; }, kWrongKind},
        {"integer beyond 64 bits", [&](Json& d) { employee(d)["first_name"] = 18446744073709551615u; },
         kWrongKind},
        {"missing list", [](Json& d) { d["companies"][1].erase("quick_calculations"); },
         "The bundle's \"quick_calculations\" is missing or not a list."},
        {"row that is not an object", [](Json& d) { d["companies"][1]["defaults"] = Json::array({1}); },
         "The bundle holds a company_defaults row that is not an object."},
        {"employee entry that is not an object", [](Json& d) { d["companies"][1]["employees"][0] = "Finn"; },
         "The bundle's \"employee\" is missing or not an object."},
        {"row a table refuses", [&](Json& d) { employee(d).erase("last_name"); },
         "NOT NULL constraint failed: employees.last_name"},
        {"companies not a list", [](Json& d) { d["companies"] = Json::object(); },
         "The bundle's \"companies\" is missing or not a list."},
    };
    // Each case damages a fresh copy of the good document, so no case builds on another's damage.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json document = good;
        c.damage(document);
        // The counts are taken per case, because a case that wrongly imported would raise them for
        // every later case.
        const qint64 companiesBefore = rowsIn("companies");
        const qint64 auditBefore = rowsIn("audit_log");

        // messageOf yields "(no error)" when nothing is thrown, so an import that wrongly succeeds
        // fails here with a readable difference.
        EXPECT_EQ(messageOf([&] { BundleService::importBundle(db(), document); }),
                  QString::fromUtf8(c.message));
        EXPECT_EQ(rowsIn("companies"), companiesBefore);
        // Not even an audit row survives a refused bundle.
        EXPECT_EQ(rowsIn("audit_log"), auditBefore);
    }
    // Returns 1 for Finn, showing that each refusal above came from its damage and not from the
    // base document.
    EXPECT_EQ(BundleService::importBundle(db(), good), 1) << "the undamaged document imports";
}

// Rows whose employment record, employee or subcontractor is not in the bundle cannot be linked here:
// they are left out and everything else comes in.
TEST_F(BundleImportSafetyTest, RowsWhoseReferenceIsNotInTheBundleAreSkipped) {
    // No seeding here, so every table starts empty and its row count is exactly what the import
    // stored.
    Json entry = emptyCompanyEntry({{"id", 1}, {"name", "Links Ltd"}});
    // Gil's three bonuses point at his own record 10, at 999, which is in no entry, and at 20,
    // which is Hal's record.
    entry["employees"].push_back(
        employeeEntry(1, "Gil", Json::array({record(10, "Joiner")}),
                      Json::array({bonus(10, 100), bonus(999, 200), bonus(20, 300)})));
    entry["employees"].push_back(employeeEntry(2, "Hal", Json::array({record(20, "Labourer")})));
    entry["subcontractors"].push_back(subcontractorEntry(3));
    // Employee 1 and subcontractor 3 are in the bundle; 777 and 888 are not.
    entry["projects"].push_back(Json{
        {"project", {{"id", 1}, {"company_id", 1}, {"project_name", "Barn"}}},
        {"employee_assignments", Json::array({assignment("employee_id", 1), assignment("employee_id", 777)})},
        {"subcontractor_assignments",
         Json::array({assignment("subcontractor_id", 3), assignment("subcontractor_id", 888)})},
        {"notes", Json::array()}});

    // Both employees still count, even though some of their rows were left out.
    EXPECT_EQ(BundleService::importBundle(db(), documentWith(Json::array({entry}))), 2);
    // Gil's own record keeps its bonus; one pointing nowhere and one at Hal's record are left out.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employee_bonuses b JOIN employment_records r ON "
                                   "r.id = b.employment_record_id AND r.employee_id = b.employee_id "
                                   "WHERE r.job_title = 'Joiner' AND b.bonus_amount = 100")),
              1);
    // Only one bonus row in total, so the bonuses of 200 and 300 were left out rather than stored
    // with a dangling link.
    EXPECT_EQ(rowsIn("employee_bonuses"), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM project_employee_assignments a JOIN employees e ON "
                                   "e.id = a.employee_id WHERE e.first_name = 'Gil'")),
              1);
    // The assignment to 777 was left out.
    EXPECT_EQ(rowsIn("project_employee_assignments"), 1);
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM project_subcontractor_assignments a JOIN subcontractors s ON "
                  "s.id = a.subcontractor_id WHERE s.business_name = 'Sub Ltd'")),
              1);
    // The assignment to 888 was left out.
    EXPECT_EQ(rowsIn("project_subcontractor_assignments"), 1);
    // The notes count only companies and employees; skipped rows go unmentioned.
    EXPECT_EQ(lastAuditNotes(QStringLiteral("bundle_import")),
              QStringLiteral("Imported 1 company, 2 employees from .vxbundle"));
}

} // namespace
} // namespace vexlow::test
