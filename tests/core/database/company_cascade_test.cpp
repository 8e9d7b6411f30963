/*
 * Checks what the schema from prepareSchema does to other tables when a company row is deleted.
 * The seed script gives company 1 a row in each table that refers to it, and gives company 2 its
 * own defaults and a quick calculation as a control. After deleting company 1, a row count per
 * table shows three outcomes. Company-owned rows are removed, people, subcontractors, notes,
 * documents and audit entries stay, and quick_calculations keeps its row with company_id set to
 * NULL.
 */
#include "schema_snapshot_fixture.h"

#include "core/database/database_helper.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

// Company 1 with a row in every table that can point at it; company 2 shows the cascade stays put.
const char* const kTwoCompanies = R"sql(
INSERT INTO companies (id, name) VALUES (1, 'Gone Ltd'), (2, 'Kept Ltd');
INSERT INTO company_defaults (company_id, effective_date) VALUES (1, '2025-04-06'), (2, '2025-04-06');
INSERT INTO employees (id, first_name, last_name) VALUES (1, 'Ann', 'Able');
INSERT INTO employment_records (id, employee_id, company_id, job_title, pay_rate, start_date, effective_date)
    VALUES (1, 1, 1, 'Joiner', 15, '2024-01-01', '2024-01-01');
INSERT INTO employee_bonuses (employment_record_id, employee_id, company_id, effective_date)
    VALUES (1, 1, 1, '2024-01-01');
INSERT INTO employee_documents (employee_id, document_name, file_path) VALUES (1, 'Contract', 'contract.pdf');
INSERT INTO employee_notes (employee_id, company_id, note_text) VALUES (1, 1, 'Started');
INSERT INTO employee_sickness (employee_id, company_id, start_date, end_date, qualifying_weekdays, qualifying_days,
    amount, status) VALUES (1, 1, '2025-01-06T00:00:00.000Z', '2025-01-10T00:00:00.000Z', '[1,2,3,4,5]', 2, 0, 'estimate');
INSERT INTO subcontractors (id, business_name) VALUES (1, 'Sparks');
INSERT INTO subcontractor_company_links (subcontractor_id, company_id, rate_amount, effective_date)
    VALUES (1, 1, 200, '2024-01-01');
INSERT INTO subcontractor_documents (subcontractor_id, document_name, file_path) VALUES (1, 'Cover', 'cover.pdf');
INSERT INTO subcontractor_notes (subcontractor_id, company_id, note_text) VALUES (1, 1, 'Engaged');
INSERT INTO projects (id, company_id, project_name) VALUES (1, 1, 'Extension');
INSERT INTO project_notes (project_id, note_text) VALUES (1, 'Quoted');
INSERT INTO project_employee_assignments (project_id, employee_id, company_id, assigned_from)
    VALUES (1, 1, 1, '2024-02-01');
INSERT INTO project_subcontractor_assignments (project_id, subcontractor_id, company_id, assigned_from)
    VALUES (1, 1, 1, '2024-02-01');
INSERT INTO quick_calculations (company_id, label, pay_rate) VALUES (1, 'Gone estimate', 12), (2, 'Kept estimate', 12);
INSERT INTO audit_log (entity_type, entity_id, company_id, action) VALUES ('company', 1, 1, 'create');
)sql";

// Foreign key actions only run if the connection enforces them, so this also relies on
// SqliteConnection turning enforcement on.
TEST(CompanyCascadeTest, DeletingACompanyRemovesWhatBelongsToItAndKeepsTheRest) {
    QTemporaryDir dir;
    SqliteConnection connection = SqliteConnection::open(dir.filePath(QStringLiteral("cascade.db")));
    // Builds the current schema on the empty file before the seed script runs.
    prepareSchema(connection);
    connection.executeScript(QString::fromUtf8(kTwoCompanies));

    // Only the one companies row is counted here, although many dependent rows go with it.
    EXPECT_EQ(connection.execute(QStringLiteral("DELETE FROM companies WHERE id = 1")), 1);

    // company_defaults and quick_calculations keep company 2's rows. project_notes has no company
    // column and empties because its project was removed.
    const std::pair<const char*, qint64> remaining[] = {
        {"companies", 1},
        {"company_defaults", 1},
        {"employment_records", 0},
        {"employee_bonuses", 0},
        {"subcontractor_company_links", 0},
        {"projects", 0},
        {"project_notes", 0},
        {"project_employee_assignments", 0},
        {"project_subcontractor_assignments", 0},
        {"employee_sickness", 0},
        {"quick_calculations", 2},
        {"employees", 1},
        {"subcontractors", 1},
        {"employee_notes", 1},
        {"subcontractor_notes", 1},
        {"employee_documents", 1},
        {"subcontractor_documents", 1},
        {"audit_log", 1},
    };
    for (const auto& [table, count] : remaining)
        EXPECT_EQ(countRows(connection, QString::fromLatin1(table)), count) << table;
    // The deleted company's estimate survives with company_id set to NULL rather than being
    // deleted.
    const Rows orphaned =
        connection.query(QStringLiteral("SELECT label FROM quick_calculations WHERE company_id IS NULL"));
    ASSERT_EQ(orphaned.size(), 1);
    EXPECT_EQ(orphaned.first().value(QStringLiteral("label")), QStringLiteral("Gone estimate"));
}

} // namespace
} // namespace vexlow::test
