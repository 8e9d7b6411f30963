/*
 * Covers export and import end to end. Chosen companies are gathered, sealed under a password,
 * decrypted back to the same document in a fixed key order, and imported into another database
 * with new ids and remapped links. Each import adds its companies again and writes one app-wide
 * audit row, and each export encrypts afresh. comparableForm strips what an import renews, so two
 * gathered documents can be compared whole. keysOf and columnsOf let the JSON key order be checked
 * against the table's declared columns.
 */
#include "bundle_fixture.h"

#include "core/bundle/bundle_document.h"
#include "core/bundle/bundle_service.h"
#include "core/database/database_helper.h"

#include <QDateTime>

namespace vexlow::test {
namespace {

// One password serves every export and decryption in these tests.
const QString kPassword = QStringLiteral("Str0ng bundle pass!");

using Keys = std::vector<std::string>;

// Json is ordered_json, so items() yields keys in the order they were inserted, which is the order
// these tests check.
Keys keysOf(const Json& object) {
    Keys keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

// The table's columns in declaration order, less the one given.
Keys columnsOf(SqliteConnection& connection, const QString& table, const QString& except) {
    Keys names;
    for (const Row& row :
         connection.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table})) {
        const QString name = row.value(QStringLiteral("name")).toString();
        // The excluded column is dropped: logo_path for companies, which the export leaves out.
        if (name != except)
            names.push_back(name.toStdString());
    }
    return names;
}

using BundleRoundTripTest = BundleFixture;

// Everything of two companies crosses to another database file with new ids and every link pointing at the
// new copies; nothing but ids, paths and the main rows' time stamps changes.
TEST_F(BundleRoundTripTest, TwoCompaniesCrossToAnotherDatabaseWithEveryLinkRemapped) {
    seedCompanies();
    const QString bundle = filePath(QStringLiteral("two.vxbundle"));
    // Exports Alder (7) and Birch (9), but not Cedar.
    BundleService::exportCompanies(db(), {7, 9}, bundle, kPassword);
    // The seeded file is kept aside and opened on its own connection, so the expected document can
    // be gathered from it while db() is a new, empty database.
    SqliteConnection source = SqliteConnection::open(moveDatabaseAside());
    // This company takes id 1, so the imported companies cannot keep 7 and 9 and must be
    // renumbered, to 2 and 3.
    db().execute(QStringLiteral("INSERT INTO companies (name) VALUES ('Already here Ltd')"));

    const BundlePreview preview = BundleService::decryptBundle(bundle, kPassword);
    // Three employees: Ann and Ben of Alder, and Cara of Birch.
    EXPECT_EQ(BundleService::importBundle(db(), preview.document), 3);

    const Rows companies =
        db().query(QStringLiteral("SELECT id, name, logo_path FROM companies WHERE id > 1 ORDER BY id"));
    ASSERT_EQ(companies.size(), 2);
    const QList<qint64> newIds{companies[0].value(QStringLiteral("id")).toLongLong(),
                               companies[1].value(QStringLiteral("id")).toLongLong()};
    EXPECT_EQ(newIds, (QList<qint64>{2, 3}));
    // Logo files are not carried, so no imported company keeps a logo path.
    for (const Row& company : companies)
        EXPECT_TRUE(company.value(QStringLiteral("logo_path")).isNull());
    // The gathering time differs, but comparableForm drops the export time, so only rows and
    // values are compared.
    EXPECT_EQ(comparableForm(BundleService::gatherExport(db(), newIds)),
              comparableForm(gatherBundleDocument(source, {7, 9}, QDateTime::currentDateTime())));

    // Ann's bonus belonged to her older pay version; it must point at the copy of that version.
    EXPECT_EQ(count(QStringLiteral("SELECT r.pay_rate FROM employee_bonuses b JOIN employment_records r "
                                   "ON r.id = b.employment_record_id AND r.employee_id = b.employee_id "
                                   "AND r.company_id = b.company_id JOIN employees e ON e.id = b.employee_id "
                                   "WHERE e.first_name = 'Ann' AND b.company_id = 2")),
              14);
    // The copied assignment joins Ann's new id and the new project, both in company 2.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM project_employee_assignments a JOIN employees e "
                                   "ON e.id = a.employee_id JOIN projects p ON p.id = a.project_id "
                                   "WHERE e.first_name = 'Ann' AND p.company_id = 2 AND a.company_id = 2")),
              1);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM project_subcontractor_assignments a JOIN subcontractors s "
                             "ON s.id = a.subcontractor_id WHERE s.business_name = 'Sparks Electrical' "
                             "AND a.company_id = 2")),
        1);
    // File paths are not carried, so no document or photo path is left set.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employee_documents WHERE file_path <> ''")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM subcontractor_documents WHERE file_path <> ''")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employees WHERE photo_path IS NOT NULL")), 0);
    // An empty foreign_key_check means no imported row references a missing parent.
    EXPECT_TRUE(db().query(QStringLiteral("PRAGMA foreign_key_check")).isEmpty());
}

// What the export writes decrypts to the very document it gathered, in the documented key order.
TEST_F(BundleRoundTripTest, TheFileHoldsTheGatheredDocumentInItsKeyOrder) {
    seedCompanies();
    // Company 999 does not exist and is skipped; the others keep the requested order, Alder then
    // Cedar.
    const Json gathered = BundleService::gatherExport(db(), {7, 999, 11});
    const QString bundle = filePath(QStringLiteral("ordered.vxbundle"));
    // writeBundle seals the given document as it is, without gathering again.
    BundleService::writeBundle(gathered, bundle, kPassword);

    const BundlePreview preview = BundleService::decryptBundle(bundle, kPassword);
    // Decryption gives back a document equal to the gathered one.
    EXPECT_EQ(preview.document, gathered);
    EXPECT_EQ(keysOf(gathered), (Keys{"version", "app", "exported_at", "companies"}));
    ASSERT_EQ(gathered.at("companies").size(), 2u) << "the missing company 999 is skipped";
    const Json& alder = gathered.at("companies").at(0);
    EXPECT_EQ(keysOf(alder),
              (Keys{"company", "defaults", "employees", "subcontractors", "projects", "quick_calculations"}));
    EXPECT_EQ(keysOf(alder.at("company")),
              columnsOf(db(), QStringLiteral("companies"), QStringLiteral("logo_path")));
    EXPECT_EQ(keysOf(alder.at("employees").at(0)),
              (Keys{"employee", "employment_records", "bonuses", "notes", "sickness", "documents"}));
    EXPECT_EQ(keysOf(alder.at("subcontractors").at(0)),
              (Keys{"subcontractor", "links", "notes", "documents"}));
    EXPECT_EQ(keysOf(alder.at("projects").at(0)),
              (Keys{"project", "employee_assignments", "subcontractor_assignments", "notes"}));
    // Employees come in order of their first employment record at the company: Ann (100), then Ben (101).
    EXPECT_EQ(alder.at("employees").at(0).at("employee").at("first_name"), "Ann");
    // Both of Ann's pay versions are present.
    EXPECT_EQ(alder.at("employees").at(0).at("employment_records").size(), 2u);
    EXPECT_EQ(alder.at("employees").at(1).at("employee").at("first_name"), "Ben");

    // The preview summarises each company with its display name and counts.
    ASSERT_EQ(preview.companies.size(), 2);
    EXPECT_EQ(preview.companies[0].displayName, QStringLiteral("Alder"));
    EXPECT_EQ(preview.companies[0].employeeCount, 2);
    EXPECT_EQ(preview.companies[0].subcontractorCount, 1);
    EXPECT_EQ(preview.companies[0].projectCount, 1);
    EXPECT_EQ(preview.companies[1].displayName, QStringLiteral("Cedar Roofing Ltd"));
    EXPECT_EQ(preview.companies[1].employeeCount, 0);
}

// Importing never merges: each run adds the companies again, and the audit row counts what came in.
TEST_F(BundleRoundTripTest, ImportWritesOneAuditRowCountingCompaniesAndEmployees) {
    seedCompanies();
    struct Case {
        QList<qint64> companyIds;
        int employees;
        const char* notes;
    };
    const Case cases[] = {
        {{7, 9}, 3, "Imported 2 companies, 3 employees from .vxbundle"},
        {{9}, 1, "Imported 1 company, 1 employee from .vxbundle"},
        {{11}, 0, "Imported 1 company, 0 employees from .vxbundle"},
    };
    // Audit rows add up across cases, so the expected count of bundle_import rows rises by one per
    // run.
    qint64 imports = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes);
        const qint64 companiesBefore = rowsIn("companies");
        const QString bundle = filePath(QStringLiteral("notes.vxbundle"));
        // Each case exports only its own companies to the same file name, then imports that file.
        BundleService::exportCompanies(db(), c.companyIds, bundle, kPassword);

        // The result is the employee count: 3 is Ann, Ben and Cara; Cedar has none.
        EXPECT_EQ(BundleService::importBundleFile(db(), bundle, kPassword), c.employees);
        // Birch comes in again on the second run, as an additional company rather than a merge.
        EXPECT_EQ(rowsIn("companies"), companiesBefore + c.companyIds.size());
        EXPECT_EQ(lastAuditNotes(QStringLiteral("bundle_import")), QString::fromUtf8(c.notes));
        // The audit row is app-wide: entity "app", id 0, and no company.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_log WHERE action = 'bundle_import' AND "
                                       "entity_type = 'app' AND entity_id = 0 AND company_id IS NULL")),
                  ++imports);
    }
}

// A fresh salt and initialisation vector for every export: the same data never gives the same file.
TEST_F(BundleRoundTripTest, TwoExportsOfTheSameDataDiffer) {
    seedCompanies();
    const Json document = BundleService::gatherExport(db(), {9});
    const QString first = filePath(QStringLiteral("first.vxbundle"));
    const QString second = filePath(QStringLiteral("second.vxbundle"));
    BundleService::writeBundle(document, first, kPassword);
    BundleService::writeBundle(document, second, kPassword);

    const QByteArray a = readFile(first);
    const QByteArray b = readFile(second);
    // The first nine bytes agree in both files.
    EXPECT_EQ(a.left(9), b.left(9));
    // Bytes 9 to 24 are the salt.
    EXPECT_NE(a.mid(9, 16), b.mid(9, 16)) << "salt";
    // Bytes 25 to 40 are the initialisation vector; bytes 41 to 44 are not compared.
    EXPECT_NE(a.mid(25, 16), b.mid(25, 16)) << "initialisation vector";
    // The rest of the file differs as well.
    EXPECT_NE(a.mid(45), b.mid(45));
    // Despite the differences, the second file still decrypts to the same document.
    EXPECT_EQ(BundleService::decryptBundle(second, kPassword).document, document);
}

} // namespace
} // namespace vexlow::test
