/*
 * Checks the list tabs of the employee detail screen: notes, audit log and project assignments.
 * Each test writes rows straight into the database, opens the screen, switches tab and reads the
 * shown models or labels. The notes test also drives the add-note dialog: it registers a whenModal
 * handler before the click that opens the dialog.
 */
#include "employee_detail_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

namespace vexlow::test {
namespace {

using employee_detail_support::whenModal;

class EmployeeDetailListsTest : public EmployeeDetailFixture {
protected:
    // Reads column 0 of every row of the named view's model. The loop condition tests view first,
    // so a missing view gives an empty list.
    QStringList listTexts(const char* name) const {
        QStringList texts;
        const auto* view = find<QAbstractItemView>(name);
        for (int row = 0; view && row < view->model()->rowCount(); ++row)
            texts.append(view->model()->index(row, 0).data().toString());
        return texts;
    }
    void addNote(const QString& text, const QString& createdAt) {
        // company_id is stored as NULL, so these notes belong to no company. A note added through
        // the screen is different.
        db().execute(
            QStringLiteral("INSERT INTO employee_notes (employee_id, company_id, note_text, created_at) "
                           "VALUES (?, NULL, ?, ?)"),
            {m_employeeId, text, createdAt});
    }
};

TEST_F(EmployeeDetailListsTest, NotesAreNewestFirstAndANewNoteIsStoredForTheActiveCompany) {
    // The rows are inserted oldest first, so the newest-first order checked below comes from the
    // screen.
    addNote(QStringLiteral("Older"), QStringLiteral("2024-01-02T09:00:00.000"));
    addNote(QStringLiteral("Newer"), QStringLiteral("2024-03-02T09:00:00.000"));
    openScreen();
    openTab(EmployeeDetailScreen::Notes);
    EXPECT_EQ(listTexts("notes-list"), (QStringList{QStringLiteral("Newer"), QStringLiteral("Older")}));
    EXPECT_EQ(find<QLabel>("notes-count")->text(), QStringLiteral("2 notes"));

    // The handler is set before click opens the dialog. It enters text padded with spaces and
    // presses save.
    whenModal([](QWidget* dialog) {
        dialog->findChild<QPlainTextEdit*>()->setPlainText(QStringLiteral("  Passed the site induction  "));
        QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("note-save")), Qt::LeftButton);
    });
    click("add-note");
    // The padded text comes back trimmed, at the top of the list.
    EXPECT_EQ(listTexts("notes-list").first(), QStringLiteral("Passed the site induction"));
    EXPECT_EQ(find<QLabel>("notes-count")->text(), QStringLiteral("3 notes"));
    // The query's single value is the new note's company_id. It is expected to equal the active
    // company's id.
    EXPECT_EQ(count(QStringLiteral("SELECT company_id FROM employee_notes WHERE note_text LIKE 'Passed%'")),
              m_companyId);
    // Adding a note writes no employee audit entry.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_log WHERE entity_type = 'employee'")), 0);
}

TEST_F(EmployeeDetailListsTest, WithoutNotesTheTabSaysSo) {
    openScreen();
    openTab(EmployeeDetailScreen::Notes);
    EXPECT_EQ(visibleEmptyMessage(), QStringLiteral("No notes yet"));
    EXPECT_EQ(find<QLabel>("notes-count")->text(), QStringLiteral("0 notes"));
}

TEST_F(EmployeeDetailListsTest, TheAuditTabListsOnlyEmployeeEntriesNewestFirst) {
    addAudit(QStringLiteral("employee"), QStringLiteral("created"),
             QStringLiteral("2024-01-01T08:00:00.000"));
    // This employment_record entry sits between the two employee entries by date and must be left
    // out of the list.
    addAudit(QStringLiteral("employment_record"), QStringLiteral("rate_change"),
             QStringLiteral("2024-02-01T08:00:00.000"));
    addAudit(QStringLiteral("employee"), QStringLiteral("updated"),
             QStringLiteral("2024-03-01T08:00:00.000"));
    openScreen();
    openTab(EmployeeDetailScreen::AuditLog);
    // listTexts reads column 0, which here holds the action, newest first.
    EXPECT_EQ(listTexts("audit-list"), (QStringList{QStringLiteral("updated"), QStringLiteral("created")}));
}

TEST_F(EmployeeDetailListsTest, ProjectAssignmentsShowDashesAndPresentForMissingValues) {
    db().execute(QStringLiteral("INSERT INTO projects (company_id, project_name) VALUES (?, 'Riverside')"),
                 {m_companyId});
    // lastInsertId is read straight after the project INSERT so the assignment points at it.
    const qint64 project = db().lastInsertId();
    db().execute(
        QStringLiteral("INSERT INTO project_employee_assignments (project_id, employee_id, company_id, "
                       "assigned_from, actual_hours) VALUES (?, ?, ?, '2024-05-01', NULL)"),
        {project, m_employeeId, m_companyId});
    openScreen();
    openTab(EmployeeDetailScreen::Projects);
    const auto* table = find<QTableView>("projects-table");
    ASSERT_NE(table, nullptr);
    QStringList row;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        row.append(table->model()->index(0, column).data().toString());
    // Column by column: the project name, a dash for a value the assignment lacks, the start date
    // shown day first, "Present" for no end date, and 0 for NULL hours.
    EXPECT_EQ(row,
              (QStringList{QStringLiteral("Riverside"), QStringLiteral("—"), QStringLiteral("01/05/2024"),
                           QStringLiteral("Present"), QStringLiteral("0")}));
}

TEST_F(EmployeeDetailListsTest, ProjectHoursShowAtMostTwoDecimals) {
    db().execute(QStringLiteral("INSERT INTO projects (company_id, project_name) VALUES (?, 'Riverside')"),
                 {m_companyId});
    db().execute(
        QStringLiteral("INSERT INTO project_employee_assignments (project_id, employee_id, company_id, "
                       "assigned_from, actual_hours) VALUES (?, ?, ?, '2024-05-01', ?)"),
        {db().lastInsertId(), m_employeeId, m_companyId, 22.0 / 3});
    openScreen();
    openTab(EmployeeDetailScreen::Projects);
    // Column 4 is the hours column checked in the test above.
    EXPECT_EQ(find<QTableView>("projects-table")->model()->index(0, 4).data().toString(),
              QStringLiteral("7.33"));
}

} // namespace
} // namespace vexlow::test
