/*
 * Provides the shared fixture for the bundle tests. It adds a per-test temporary folder to the
 * database fixture, seeds a known company set through SQL, and offers file helpers, including
 * moving the database file aside. Free helpers capture an error's message, build minimal export
 * documents, and strip the values an import renews. With those stripped, an exported document can
 * be compared with a later one even though ids, file paths and main-row timestamps differ.
 */
#include "bundle_fixture.h"

#include "core/database/database_helper.h"
#include "core/errors.h"

#include <QFile>

namespace vexlow::test {
namespace {

// Only companies 7 and 9 have related rows; 11 has none. Company 7 carries every kind of related
// row, including file paths for photos, documents and logos.
const char* const kSeed = R"sql(
INSERT INTO companies (id, name, trading_name, logo_path, postcode) VALUES
    (7, 'Alder Construction Ltd', 'Alder', '/home/someone/logos/alder.png', 'AB1 2CD'),
    (9, 'Birch Joinery Ltd', '', NULL, NULL),
    (11, 'Cedar Roofing Ltd', NULL, NULL, NULL);
INSERT INTO company_defaults (company_id, employer_ni_rate, effective_date) VALUES
    (7, 13.8, '2024-04-06T00:00:00.000'), (7, 15.0, '2025-04-06T00:00:00.000'),
    (9, 15.0, '2025-04-06T00:00:00.000');
INSERT INTO employees (id, first_name, last_name, photo_path, ni_number) VALUES
    (40, 'Ann', 'Ames', '/home/someone/photos/ann.jpg', 'QQ123456C'),
    (41, 'Ben', 'Best', NULL, NULL),
    (42, 'Cara', 'Cole', NULL, NULL);
INSERT INTO employment_records (id, employee_id, company_id, job_title, pay_rate, start_date, effective_date,
    is_current, regular_overtime_hours_pw, created_at) VALUES
    (100, 40, 7, 'Joiner', 14.0, '2023-01-09', '2023-01-09', 0, 0, '2023-01-09 08:00:00'),
    (101, 41, 7, 'Labourer', 12.5, '2024-02-01', '2024-02-01', 1, 2.5, '2024-02-01 08:00:00'),
    (102, 40, 7, 'Site joiner', 16.25, '2023-01-09', '2024-04-06', 1, 0, '2024-04-06 08:00:00'),
    (103, 42, 9, 'Apprentice', 8.0, '2025-01-06', '2025-01-06', 1, 0, '2025-01-06 08:00:00');
INSERT INTO employee_bonuses (employment_record_id, employee_id, company_id, bonus_amount, effective_date,
    created_at) VALUES (100, 40, 7, 250.0, '2023-06-01T00:00:00.000', '2023-06-01 09:00:00');
INSERT INTO employee_sickness (employee_id, company_id, start_date, end_date, qualifying_weekdays,
    qualifying_days, amount, status) VALUES
    (40, 7, '2025-01-06T00:00:00.000Z', '2025-01-10T00:00:00.000Z', '1,2,3,4,5', 2, 49.3, 'paid');
INSERT INTO employee_notes (employee_id, company_id, note_text, created_at) VALUES
    (40, 7, 'Passed CSCS card', '2024-05-01 10:00:00');
INSERT INTO employee_documents (employee_id, document_name, file_path, file_size) VALUES
    (40, 'Contract', '/home/someone/documents/ann-contract.pdf', 52311);
INSERT INTO subcontractors (id, business_name, vat_registered, public_liability_amount) VALUES
    (60, 'Sparks Electrical', 1, 2000000.0);
INSERT INTO subcontractor_company_links (subcontractor_id, company_id, trade, rate_amount, effective_date)
    VALUES (60, 7, 'Electrician', 220.0, '2024-01-01T00:00:00.000');
INSERT INTO subcontractor_notes (subcontractor_id, company_id, note_text) VALUES (60, 7, 'Insurance checked');
INSERT INTO subcontractor_documents (subcontractor_id, document_name, file_path) VALUES
    (60, 'Liability cover', '/home/someone/documents/sparks-cover.pdf');
INSERT INTO projects (id, company_id, project_name, quoted_value) VALUES
    (80, 7, 'Kitchen extension', 48000.0);
INSERT INTO project_employee_assignments (project_id, employee_id, company_id, assigned_from, allocated_hours)
    VALUES (80, 40, 7, '2025-02-03T00:00:00.000', 120.0);
INSERT INTO project_subcontractor_assignments (project_id, subcontractor_id, company_id, assigned_from,
    agreed_amount) VALUES (80, 60, 7, '2025-02-10T00:00:00.000', 3500.0);
INSERT INTO project_notes (project_id, note_text) VALUES (80, 'Client wants oak doors');
INSERT INTO quick_calculations (company_id, label, pay_rate, bonus_lines, created_at) VALUES
    (7, 'Second joiner', 15.0, '[{"type":"fixed","frequency":"annual","amount":500}]',
     '2025-03-01T12:00:00.000');
)sql";

// Matches "id", any longer key ending in "_id" and two path keys. "company_id" matches, but a key
// that is exactly "_id" does not, since the length must exceed 3.
bool isRenewedKey(const std::string& key) {
    return key == "id" || (key.size() > 3 && key.compare(key.size() - 3, 3, "_id") == 0) ||
           key == "file_path" || key == "photo_path";
}

// These keys hold the main row of an entity, whose timestamps are dropped as well.
bool isMainRow(const std::string& key) {
    return key == "company" || key == "employee" || key == "subcontractor" || key == "project";
}

// Recurses through arrays and objects; other values are left unchanged.
void stripRenewed(Json& value) {
    if (value.is_array()) {
        for (Json& element : value)
            stripRenewed(element);
        return;
    }
    if (!value.is_object())
        return;
    for (auto it = value.begin(); it != value.end();) {
        if (isRenewedKey(it.key())) {
            // erase returns the next iterator, so the loop continues without incrementing past the
            // removed entry.
            it = value.erase(it);
            continue;
        }
        // Only the main row's created_at and updated_at are removed; timestamps in other rows are
        // still compared.
        if (isMainRow(it.key())) {
            it->erase("created_at");
            it->erase("updated_at");
        }
        // The nested value is cleaned after the main-row timestamps are removed.
        stripRenewed(*it);
        ++it;
    }
}

} // namespace

void BundleFixture::SetUp() {
    // A failed assertion returns from SetUp here, so the database fixture is not set up when the
    // folder could not be made.
    ASSERT_TRUE(m_dir.isValid());
    DatabaseFixture::SetUp();
}

void BundleFixture::seedCompanies() {
    db().executeScript(QString::fromUtf8(kSeed));
}

QString BundleFixture::moveDatabaseAside() {
    DatabaseHelper& helper = DatabaseHelper::instance();
    // The database is closed before the rename so its file can be moved; the returned path points
    // at the moved copy.
    helper.closeDatabase();
    const QString kept = filePath(QStringLiteral("source.db"));
    EXPECT_TRUE(QFile::rename(helper.getDatabasePath(), kept));
    return kept;
}

QString BundleFixture::lastAuditNotes(const QString& action) {
    const Rows rows = db().query(
        QStringLiteral("SELECT notes FROM audit_log WHERE action = ? ORDER BY id DESC LIMIT 1"), {action});
    // Takes the notes of the newest row for the action, by highest id, or an empty string when no
    // row has that action.
    return rows.isEmpty() ? QString() : rows.first().value(QStringLiteral("notes")).toString();
}

QString BundleFixture::filePath(const QString& name) const {
    return m_dir.filePath(name);
}

// When the file cannot be opened, the failure is recorded and the returned bytes are empty.
QByteArray BundleFixture::readFile(const QString& path) const {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void BundleFixture::writeFile(const QString& path, const QByteArray& bytes) const {
    QFile file(path);
    // ASSERT in a void helper returns only from this helper, not from the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Only VexlowError is caught; any other exception propagates to the test.
QString messageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const VexlowError& error) {
        return error.message();
    }
    // Equals kNoError in the file tests, where it marks a call that threw nothing.
    return QStringLiteral("(no error)");
}

// Makes a company entry with every list present but empty.
Json emptyCompanyEntry(const Json& company) {
    return Json{{"company", company},         {"defaults", Json::array()},
                {"employees", Json::array()}, {"subcontractors", Json::array()},
                {"projects", Json::array()},  {"quick_calculations", Json::array()}};
}

Json documentWith(const Json& companyEntries) {
    // Uses a fixed exported_at so that documents built this way are reproducible.
    return Json{{"version", 1},
                {"app", "vexlow"},
                {"exported_at", "2025-06-01T10:00:00.000"},
                {"companies", companyEntries}};
}

// Drops exported_at, then the renewed keys, so that documents differing only in those values
// compare equal.
Json comparableForm(Json document) {
    document.erase("exported_at");
    stripRenewed(document);
    return document;
}

} // namespace vexlow::test
