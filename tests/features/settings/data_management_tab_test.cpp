/*
 * Widget tests for the data management tab, run on the fixture that answers file dialogs from
 * preset strings. A confirmation dialog is handled by registering a callback with whenModal before
 * the click that opens it. That callback reads the dialog's texts and presses confirm or cancel,
 * and the test checks those texts once the action returns. Backup and restore report through the
 * notice text, so those tests poll it with QTRY_ macros. Results are checked against both the
 * database and the application state.
 */
#include "core/data_management/employee_csv_export.h"
#include "core/database/database_helper.h"
#include "data_management_fixture.h"
#include "features/settings/data_management_tab.h"
#include "support/widgets/modal_fixture.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace vexlow::test {
namespace {

class DataManagementTabTest : public DataManagementFixture {
protected:
    // Answers the confirmation that `action` opens, checking its texts on the way.
    void confirmWhile(const std::function<void()>& action, const QString& expectedMessage,
                      const QString& button, bool confirm = true) {
        // Filled in by the modal callback through the reference capture, so they hold the dialog's
        // texts only after action() has returned.
        QString message;
        QString confirmText;
        whenModal([&](QWidget* dialog) {
            message = dialog->findChild<QLabel*>(QStringLiteral("dialog-message"))->text();
            // The confirm button has the object name confirm-delete even when its text is
            // "Restore", so one lookup serves both dialogs.
            auto* confirmButton = dialog->findChild<QPushButton*>(QStringLiteral("confirm-delete"));
            confirmText = confirmButton->text();
            QTest::mouseClick(confirm ? confirmButton
                                      : dialog->findChild<QPushButton*>(QStringLiteral("confirm-cancel")),
                              Qt::LeftButton);
        });
        // The callback is registered before action() runs, because action() is what opens the
        // dialog.
        action();
        EXPECT_EQ(message, expectedMessage);
        EXPECT_EQ(confirmText, button);
    }
    int companyCount() { return count(QStringLiteral("companies")); }
};

TEST_F(DataManagementTabTest, DangerZoneFollowsTheActiveCompanyAtOnce) {
    showTab();
    auto* current = find<QLabel>(QStringLiteral("data-current-company"));
    auto* remove = find<QPushButton>(QStringLiteral("data-delete-company"));
    EXPECT_EQ(current->text(), QStringLiteral("None"));
    EXPECT_FALSE(remove->isEnabled());

    // No reload or second showTab happens here; the label and button must update as soon as the
    // company is added.
    addCompany(QStringLiteral("Alpha Ltd"), {}, QStringLiteral("Alpha Roofing"));
    EXPECT_EQ(current->text(), QStringLiteral("Alpha Roofing"));
    EXPECT_TRUE(remove->isEnabled());
}

TEST_F(DataManagementTabTest, DeletingTheCompanyAsksFirstAndTakesItsRowsButNotItsPeople) {
    const qint64 beta = addCompany(QStringLiteral("Beta Ltd"));
    const qint64 alpha = addCompany(QStringLiteral("Alpha Ltd"), {}, QStringLiteral("Alpha Roofing"));
    const qint64 employee = addEmployee(alpha, QStringLiteral("Ada"), QStringLiteral("Hart"));
    const int auditRows = count(QStringLiteral("audit_log"));
    showTab();
    const QString message =
        QStringLiteral("This will permanently delete \"Alpha Roofing\" and ALL associated data "
                       "including employees, projects, and records. This cannot be undone.");

    // The dialog is first cancelled, so both companies must remain.
    confirmWhile([&] { click(QStringLiteral("data-delete-company")); }, message, QStringLiteral("Delete"),
                 false);
    EXPECT_EQ(companyCount(), 2);

    confirmWhile([&] { click(QStringLiteral("data-delete-company")); }, message, QStringLiteral("Delete"));
    // Once confirmed, the company, its defaults and its employment records are removed, but the
    // employee row stays and no audit row is added.
    EXPECT_EQ(countWhere(QStringLiteral("companies"), QStringLiteral("id"), alpha), 0);
    EXPECT_EQ(countWhere(QStringLiteral("company_defaults"), QStringLiteral("company_id"), alpha), 0);
    EXPECT_EQ(countWhere(QStringLiteral("employment_records"), QStringLiteral("company_id"), alpha), 0);
    EXPECT_EQ(countWhere(QStringLiteral("employees"), QStringLiteral("id"), employee), 1);
    EXPECT_EQ(count(QStringLiteral("audit_log")), auditRows);
    // The active company falls back to the remaining one, Beta.
    EXPECT_EQ(state.activeCompany()->id, beta);
    EXPECT_EQ(noticeText(), QStringLiteral("\"Alpha Roofing\" deleted"));
}

TEST_F(DataManagementTabTest, CsvExportNeedsACompanyAndCountsItsRows) {
    showTab();
    click(QStringLiteral("data-export-csv"));
    // Without a company the export stops before asking for a file, so no save title is recorded.
    EXPECT_EQ(noticeText(), QStringLiteral("No company selected — select a company first"));
    EXPECT_TRUE(saveTitles.isEmpty());

    // The slash and colon in the name test the suggested file name against the exporter's own rule
    // for the same name and today's date.
    const qint64 company = addCompany(QStringLiteral("A/B: Ltd"));
    addEmployee(company, QStringLiteral("Ada"), QStringLiteral("Hart"));
    saveAnswer = homeFile(QStringLiteral("staff.csv"));
    click(QStringLiteral("data-export-csv"));
    EXPECT_EQ(saveTitles, QStringList{QStringLiteral("Export Employees to CSV")});
    EXPECT_EQ(suggestedNames, QStringList{EmployeeCsvExport::suggestedFileName(QStringLiteral("A/B: Ltd"),
                                                                               QDate::currentDate())});
    // The notice counts the exported rows and uses the singular for one.
    EXPECT_EQ(noticeText(), QStringLiteral("Exported 1 employee to CSV"));
    EXPECT_TRUE(QFile::exists(saveAnswer));

    // saveAnswer is unchanged, so the second export answers with the same path.
    addEmployee(company, QStringLiteral("Ben"), QStringLiteral("Ives"));
    click(QStringLiteral("data-export-csv"));
    EXPECT_EQ(noticeText(), QStringLiteral("Exported 2 employees to CSV"));
}

TEST_F(DataManagementTabTest, CancelledFileDialogsDoNothing) {
    addCompany(QStringLiteral("Alpha Ltd"));
    showTab();
    // Both answers are empty, so no button may open a modal; restore therefore never reaches its
    // confirmation, and no notice appears.
    for (const char* button : {"data-backup", "data-export-csv", "data-restore", "data-import-bundle"})
        EXPECT_FALSE(opensModal([&] { click(QString::fromLatin1(button)); })) << button;
    EXPECT_EQ(noticeText(), QString());
    // Only backup and CSV export ask where to save; restore and bundle import ask for a file to
    // open, and the bundle import asks last.
    EXPECT_EQ(saveTitles,
              (QStringList{QStringLiteral("Save Vexlow Backup"), QStringLiteral("Export Employees to CSV")}));
    EXPECT_EQ(openTitles.last(), QStringLiteral("Select Company Bundle (.vxbundle)"));
}

// After the restore the application state holds the restored companies, and the active one is chosen
// among them as at start-up: an id kept from the replaced data would now name another company.
TEST_F(DataManagementTabTest, BackupThenRestoreBringsTheSavedDataBackIntoTheApplicationState) {
    const qint64 mapleId = addCompany(QStringLiteral("Maple Ltd"));
    addCompany(QStringLiteral("Birch Ltd"));
    showTab();
    saveAnswer = homeFile(QStringLiteral("before.db"));
    click(QStringLiteral("data-backup"));
    // The backup completes in the background, so the notice text is polled.
    QTRY_COMPARE(noticeText(), QStringLiteral("Backup saved successfully"));
    ASSERT_EQ(suggestedNames.size(), 1);
    // The suggested name is checked only by its shape: the prefix, thirteen digits, and ".db".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^vexlow_backup_\\d{13}\\.db$"))
                    .match(suggestedNames.first())
                    .hasMatch())
        << suggestedNames.first().toStdString();

    // After the backup the data changes: Maple is renamed Oak, Cedar is added, and Oak is made
    // active, so the restore has something to undo.
    db().execute(QStringLiteral("UPDATE companies SET name = 'Oak Ltd' WHERE id = ?"), {mapleId});
    addCompany(QStringLiteral("Cedar Ltd"));
    // loadCompanies makes the state see the direct database edits before Oak is selected among
    // them.
    state.loadCompanies();
    for (const Company& company : state.companies())
        if (company.id == mapleId)
            state.selectCompany(company);
    ASSERT_EQ(state.activeCompany()->name, QStringLiteral("Oak Ltd"));
    openAnswer = saveAnswer;
    confirmWhile(
        [&] { click(QStringLiteral("data-restore")); },
        QStringLiteral("This will replace all current data with the backup. Current data will be lost."),
        QStringLiteral("Restore"));
    QTRY_COMPARE(noticeText(), QStringLiteral("Data restored. Please restart the app."));

    // Only the two backed-up companies remain, and Oak is named Maple again.
    EXPECT_EQ(companyCount(), 2);
    QStringList names;
    for (const Company& company : state.companies())
        names.append(company.name);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Birch Ltd"), QStringLiteral("Maple Ltd")}));
    ASSERT_TRUE(state.activeCompany().has_value());
    // Birch, first in the restored list, is expected to be active, and the tab's label must show
    // it without a reload.
    EXPECT_EQ(state.activeCompany()->name, QStringLiteral("Birch Ltd"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("data-current-company"))->text(), QStringLiteral("Birch Ltd"));
}

TEST_F(DataManagementTabTest, FailedBackupAndRestoreSayWhyAndKeepTheData) {
    addCompany(QStringLiteral("Alpha Ltd"));
    showTab();
    // The path points into a folder that does not exist, so the backup fails and leaves no file
    // behind.
    saveAnswer = homeFile(QStringLiteral("missing-folder/backup.db"));
    click(QStringLiteral("data-backup"));
    QTRY_VERIFY(noticeText().startsWith(QStringLiteral("Backup failed: ")));
    EXPECT_FALSE(QFile::exists(saveAnswer));

    openAnswer = homeFile(QStringLiteral("notes.txt"));
    // A plain text file is offered to restore, which must refuse it after the confirmation.
    QFile notes(openAnswer);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a database at all");
    notes.close();
    confirmWhile(
        [&] { click(QStringLiteral("data-restore")); },
        QStringLiteral("This will replace all current data with the backup. Current data will be lost."),
        QStringLiteral("Restore"));
    QTRY_VERIFY(noticeText().startsWith(QStringLiteral("Restore failed: ")));
    // The one company is still there after both failures.
    EXPECT_EQ(companyCount(), 1);
}

} // namespace
} // namespace vexlow::test
