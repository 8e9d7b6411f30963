/*
 * Tests the export and import dialogs for password-protected company bundles. The fixture owns
 * each dialog and shows it without blocking, so tests fill it in directly. The export dialog's
 * file question is answered by the fixture's answerSave, which records the title and the suggested
 * name. Export and import work finishes through the event loop, so tests call waitUntilIdle before
 * reading a dialog's result. Written bundles are read back with decryptBundle to check which
 * companies they hold and in what order. Exports and imports started from the data tab are
 * answered inside whenModal.
 */
#include "core/bundle/bundle_service.h"
#include "data_management_fixture.h"
#include "features/settings/bundle_export_dialog.h"
#include "features/settings/bundle_import_dialog.h"
#include "features/settings/bundle_preview_table.h"
#include "features/settings/data_management_tab.h"
#include "shared/controls/password_field.h"
#include "shared/controls/progress_line.h"
#include "support/widgets/modal_fixture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace vexlow::test {
namespace {

// At least 8 characters long, so it passes the length check, and used both to write bundles and to
// read them back.
const QString kPassword = QStringLiteral("correct horse");

class BundleDialogsTest : public DataManagementFixture {
protected:
    // Shows a dialog of its own window, as exec() would, without blocking the test.
    template <typename Dialog> Dialog* open(Dialog* dialog) {
        // Resetting deletes the previously opened dialog, and the fixture's teardown deletes the
        // last one.
        m_dialog.reset(dialog);
        dialog->show();
        return dialog;
    }
    BundleExportDialog* openExport() {
        auto* dialog = open(new BundleExportDialog(context().database()));
        // Replaces the real save-file dialog with answerSave, which returns saveAnswer; the cancel
        // test relies on an unset answer reading as a cancelled save.
        dialog->setSaveFileChooser(
            [this](QWidget*, const QString& title, const QString& name) { return answerSave(title, name); });
        return dialog;
    }
    BundleImportDialog* openImport(const QString& path) {
        return open(new BundleImportDialog(context().database(), path));
    }

    void typePassword(const QString& name, const QString& text, const QWidget* root) {
        // Clearing first makes a second attempt replace the earlier text instead of appending to
        // it.
        QLineEdit* edit = find<PasswordField>(name, root)->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    void press(const QString& name, const QWidget* root) {
        QTest::mouseClick(find<QAbstractButton>(name, root), Qt::LeftButton);
    }
    QString error(const QWidget* root) { return find<QLabel>(QStringLiteral("bundle-error"), root)->text(); }
    static void setTicked(QListView* list, int row, bool ticked) {
        // Changes the tick through the model's check-state role, which is the data a tick by hand
        // changes.
        list->model()->setData(list->model()->index(row, 0), ticked ? Qt::Checked : Qt::Unchecked,
                               Qt::CheckStateRole);
    }
    // Decrypts with kPassword and returns the display names in the order the bundle stores them.
    static QStringList previewNames(const QString& path) {
        QStringList names;
        for (const BundleCompanyPreview& company : BundleService::decryptBundle(path, kPassword).companies)
            names.append(company.displayName);
        return names;
    }
    // Writes a bundle of the companies through the export dialog; the order of `rows` is the ticking order.
    void exportThroughDialog(const QList<int>& rows, const QString& path) {
        BundleExportDialog* dialog = openExport();
        // Companies start ticked, so every row is unticked first and then ticked again in the
        // given order, which the export keeps.
        for (int row = 0; row < dialog->companyList()->model()->rowCount(); ++row)
            setTicked(dialog->companyList(), row, false);
        for (const int row : rows)
            setTicked(dialog->companyList(), row, true);
        typePassword(QStringLiteral("bundle-password"), kPassword, dialog);
        typePassword(QStringLiteral("bundle-password-confirmation"), kPassword, dialog);
        saveAnswer = path;
        press(QStringLiteral("bundle-primary"), dialog);
        // Waits for the worker to finish; the dialog must then have accepted, and its error text
        // is printed if it did not.
        ASSERT_TRUE(waitUntilIdle(dialog));
        ASSERT_EQ(dialog->result(), QDialog::Accepted) << dialog->errorText().toStdString();
    }

private:
    std::unique_ptr<QDialog> m_dialog;
};

TEST_F(BundleDialogsTest, ExportChecksTheFormInOrderBeforeAskingForAFile) {
    addCompany(QStringLiteral("Alpha Ltd"));
    struct Case {
        bool untickAll;
        const char* password;
        const char* confirmation;
        const char* message;
    };
    // The checks run in this order: selection, an empty password, fewer than 8 characters, then a
    // mismatch. The first case also has a short password, which shows that the selection error
    // wins.
    const Case cases[] = {
        {true, "1234567", "1234567", "Select at least one company."},
        {false, "", "", "Password is required."},
        {false, "1234567", "1234567", "Password must be at least 8 characters."},
        {false, "12345678", "12345679", "Passwords do not match."},
    };
    for (const Case& check : cases) {
        BundleExportDialog* dialog = openExport();
        if (check.untickAll)
            setTicked(dialog->companyList(), 0, false);
        typePassword(QStringLiteral("bundle-password"), QString::fromUtf8(check.password), dialog);
        typePassword(QStringLiteral("bundle-password-confirmation"), QString::fromUtf8(check.confirmation),
                     dialog);
        press(QStringLiteral("bundle-primary"), dialog);
        EXPECT_EQ(error(dialog), QString::fromUtf8(check.message));
        EXPECT_TRUE(dialog->isVisible());
    }
    // No case got as far as asking for a file.
    EXPECT_TRUE(saveTitles.isEmpty());
}

TEST_F(BundleDialogsTest, EachEyeButtonRevealsOnlyItsOwnField) {
    addCompany(QStringLiteral("Alpha Ltd"));
    BundleExportDialog* dialog = openExport();
    auto* password = find<PasswordField>(QStringLiteral("bundle-password"), dialog);
    auto* confirmation = find<PasswordField>(QStringLiteral("bundle-password-confirmation"), dialog);
    EXPECT_EQ(password->lineEdit()->echoMode(), QLineEdit::Password);
    QTest::mouseClick(password->toggleButton(), Qt::LeftButton);
    EXPECT_EQ(password->lineEdit()->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(confirmation->lineEdit()->echoMode(), QLineEdit::Password);
}

TEST_F(BundleDialogsTest, CancellingTheSaveDialogLeavesTheExportDialogAsItWas) {
    addCompany(QStringLiteral("Alpha Ltd"));
    BundleExportDialog* dialog = openExport();
    typePassword(QStringLiteral("bundle-password"), kPassword, dialog);
    typePassword(QStringLiteral("bundle-password-confirmation"), kPassword, dialog);
    // saveAnswer was never set, so the save question is answered as a cancel.
    press(QStringLiteral("bundle-primary"), dialog);

    EXPECT_EQ(saveTitles, QStringList{QStringLiteral("Save Company Bundle")});
    // The suggested name is a fixed prefix, then today's date as yyyyMMdd, then the .vxbundle
    // extension.
    EXPECT_EQ(suggestedNames, QStringList{QStringLiteral("vexlow_") +
                                          QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
                                          QStringLiteral(".vxbundle")});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isBusy());
    EXPECT_EQ(dialog->errorText(), QString());
    EXPECT_EQ(find<PasswordField>(QStringLiteral("bundle-password"), dialog)->text(), kPassword);
}

TEST_F(BundleDialogsTest, WhileExportingNothingButTheWorkerCanEndTheDialog) {
    addCompany(QStringLiteral("Alpha Ltd"));
    addCompany(QStringLiteral("Beta Ltd"));
    BundleExportDialog* dialog = openExport();
    typePassword(QStringLiteral("bundle-password"), kPassword, dialog);
    typePassword(QStringLiteral("bundle-password-confirmation"), kPassword, dialog);
    saveAnswer = homeFile(QStringLiteral("busy.vxbundle"));
    press(QStringLiteral("bundle-primary"), dialog);

    // The encryption reports back through the event loop, which none of these steps runs.
    ASSERT_TRUE(dialog->isBusy());
    // Cancel, close, Escape and unticking are all ignored while busy, so the dialog stays open and
    // the first row stays ticked.
    press(QStringLiteral("bundle-cancel"), dialog);
    press(QStringLiteral("bundle-close"), dialog);
    pressKey(dialog, Qt::Key_Escape);
    setTicked(dialog->companyList(), 0, false);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->companyList()->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    ASSERT_TRUE(waitUntilIdle(dialog));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Both companies are exported because both are ticked by default.
    EXPECT_EQ(previewNames(saveAnswer),
              (QStringList{QStringLiteral("Alpha Ltd"), QStringLiteral("Beta Ltd")}));
}

TEST_F(BundleDialogsTest, ExportKeepsTheOrderInWhichCompaniesWereTicked) {
    addCompany(QStringLiteral("Alpha Ltd"));
    addCompany(QStringLiteral("Beta Ltd"), {}, QStringLiteral("Beta Build"));
    addCompany(QStringLiteral("Gamma Ltd"));
    const QString path = homeFile(QStringLiteral("ordered.vxbundle"));
    // Ticking row 2 and then row 0 writes Gamma before Alpha, whatever their list order.
    exportThroughDialog({2, 0}, path);
    EXPECT_EQ(previewNames(path), (QStringList{QStringLiteral("Gamma Ltd"), QStringLiteral("Alpha Ltd")}));
}

TEST_F(BundleDialogsTest, WithoutCompaniesTheListSaysSo) {
    BundleExportDialog* dialog = openExport();
    // With no companies the list is never built and a label says so instead, while export still
    // fails on selection.
    EXPECT_EQ(dialog->companyList(), nullptr);
    EXPECT_EQ(find<QLabel>(QStringLiteral("bundle-no-companies"), dialog)->text(),
              QStringLiteral("No companies found."));
    press(QStringLiteral("bundle-primary"), dialog);
    EXPECT_EQ(error(dialog), QStringLiteral("Select at least one company."));
}

TEST_F(BundleDialogsTest, AFileThatIsNoBundleIsRefusedAndThePasswordKept) {
    const QString path = homeFile(QStringLiteral("notes.txt"));
    QFile notes(path);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("These are just some notes, not a bundle.");
    notes.close();
    BundleImportDialog* dialog = openImport(path);
    // The label shows only the file name, not its folder.
    EXPECT_EQ(find<QLabel>(QStringLiteral("bundle-file"), dialog)->text(), QStringLiteral("File: notes.txt"));

    press(QStringLiteral("bundle-primary"), dialog);
    // The password check comes before any decrypting, so the dialog never goes busy.
    EXPECT_EQ(error(dialog), QStringLiteral("Password is required."));
    EXPECT_FALSE(dialog->isBusy());

    typePassword(QStringLiteral("bundle-password"), QStringLiteral("anything"), dialog);
    press(QStringLiteral("bundle-primary"), dialog);
    ASSERT_TRUE(waitUntilIdle(dialog));
    // The format check fails, the typed password is kept for another try, and the button still
    // offers to unlock.
    EXPECT_EQ(dialog->errorText(), QStringLiteral("Not a valid Vexlow bundle file."));
    EXPECT_FALSE(dialog->isUnlocked());
    EXPECT_EQ(find<PasswordField>(QStringLiteral("bundle-password"), dialog)->text(),
              QStringLiteral("anything"));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("bundle-primary"), dialog)->text(),
              QStringLiteral("Unlock Bundle"));
}

TEST_F(BundleDialogsTest, ExportedBundleUnlocksWithItsPasswordAndImportsThroughTheTab) {
    // The third argument is what the preview later shows as the company name, here Alpha Roofing.
    const qint64 alpha = addCompany(QStringLiteral("Alpha Ltd"), {}, QStringLiteral("Alpha Roofing"));
    addEmployee(alpha, QStringLiteral("Ada"), QStringLiteral("Hart"));
    showTab();
    const QString path = homeFile(QStringLiteral("alpha.vxbundle"));
    saveAnswer = path;
    // Opened from the tab, the export dialog is modal, so it is filled in inside whenModal, and
    // the tab then posts the success notice.
    whenModal([&](QWidget* dialog) {
        typePassword(QStringLiteral("bundle-password"), kPassword, dialog);
        typePassword(QStringLiteral("bundle-password-confirmation"), kPassword, dialog);
        press(QStringLiteral("bundle-primary"), dialog);
    });
    click(QStringLiteral("data-export-bundle"));
    EXPECT_EQ(noticeText(), QStringLiteral("Bundle exported successfully."));
    ASSERT_TRUE(QFile::exists(path));

    openAnswer = path;
    QStringList seen;
    // Tries a wrong password and then the right one, records the first preview row as header=value
    // pairs plus the button text, and then presses it to import.
    whenModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<BundleImportDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        typePassword(QStringLiteral("bundle-password"), QStringLiteral("wrong password"), dialog);
        press(QStringLiteral("bundle-primary"), dialog);
        ASSERT_TRUE(waitUntilIdle(dialog));
        seen.append(dialog->errorText());

        typePassword(QStringLiteral("bundle-password"), kPassword, dialog);
        press(QStringLiteral("bundle-primary"), dialog);
        ASSERT_TRUE(waitUntilIdle(dialog));
        const QAbstractItemModel* preview =
            find<BundlePreviewTable>(QStringLiteral("bundle-preview"), dialog)->model();
        for (int column = 0; column < preview->columnCount(); ++column)
            seen.append(preview->headerData(column, Qt::Horizontal).toString() + QLatin1Char('=') +
                        preview->index(0, column).data().toString());
        seen.append(find<QPushButton>(QStringLiteral("bundle-primary"), dialog)->text());
        press(QStringLiteral("bundle-primary"), dialog);
    });
    click(QStringLiteral("data-import-bundle"));
    // A wrong password and a corrupted file give the same message.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Incorrect password or corrupted bundle file."),
                                 QStringLiteral("Company=Alpha Roofing"), QStringLiteral("Employees=1"),
                                 QStringLiteral("Subcontractors=0"), QStringLiteral("Projects=0"),
                                 QStringLiteral("Import Data")}));
    EXPECT_EQ(noticeText(), QStringLiteral("Import complete — 1 employee imported."));
    // The import adds a second copy next to the original, giving two companies and two employees.
    EXPECT_EQ(count(QStringLiteral("companies")), 2);
    EXPECT_EQ(count(QStringLiteral("employees")), 2);
    EXPECT_EQ(state.companies().size(), 2);
}

TEST_F(BundleDialogsTest, ALongImportSaysWhatItIsDoingWhileTheWindowKeepsWorking) {
    const qint64 alpha = addCompany(QStringLiteral("Alpha Ltd"));
    for (const char* name : {"Ada", "Ben", "Cal"})
        addEmployee(alpha, QString::fromLatin1(name), QStringLiteral("Hart"));
    const QString path = homeFile(QStringLiteral("alpha.vxbundle"));
    exportThroughDialog({0}, path);
    BundleImportDialog* dialog = openImport(path);
    typePassword(QStringLiteral("bundle-password"), kPassword, dialog);
    press(QStringLiteral("bundle-primary"), dialog);
    ASSERT_TRUE(waitUntilIdle(dialog));
    ASSERT_TRUE(dialog->isUnlocked());

    // The window's own reader keeps the file open, which holds the import at its commit: a slow import.
    db().executeScript(QStringLiteral("BEGIN; SELECT COUNT(*) FROM companies;"));
    // Starts the import, whose progress reaches the third of three employees while its commit
    // waits on the open read.
    press(QStringLiteral("bundle-primary"), dialog);
    const ProgressLine* line = find<ProgressLine>(QStringLiteral("progress-line"), dialog);
    QTRY_COMPARE(line->status(), QStringLiteral("Importing employees"));
    const QProgressBar* bar = find<QProgressBar>(QStringLiteral("progress-bar"), dialog);
    EXPECT_EQ(bar->maximum(), 3);
    QTRY_COMPARE(bar->value(), 3);
    EXPECT_TRUE(dialog->isBusy());
    EXPECT_EQ(count(QStringLiteral("companies")), 1); // the window still reads, and sees no half import

    // Ending the read lets the import commit, after which the status clears and the employees go
    // from 3 to 6.
    db().executeScript(QStringLiteral("COMMIT"));
    ASSERT_TRUE(waitUntilIdle(dialog));
    EXPECT_EQ(dialog->result(), QDialog::Accepted) << dialog->errorText().toStdString();
    EXPECT_EQ(line->status(), QString());
    EXPECT_EQ(count(QStringLiteral("employees")), 6);
}

TEST_F(BundleDialogsTest, AFailedImportStaysOpenWithTheReasonAndStoresNothing) {
    addCompany(QStringLiteral("Alpha Ltd"));
    const QString path = homeFile(QStringLiteral("alpha.vxbundle"));
    exportThroughDialog({0}, path);
    // The bundle is written before the trigger exists, so only the import's company insert fails.
    failWrites(QStringLiteral("INSERT"), QStringLiteral("companies"), QStringLiteral("disk says no"));

    BundleImportDialog* dialog = openImport(path);
    typePassword(QStringLiteral("bundle-password"), kPassword, dialog);
    press(QStringLiteral("bundle-primary"), dialog);
    ASSERT_TRUE(waitUntilIdle(dialog));
    ASSERT_TRUE(dialog->isUnlocked());
    // The second press imports, and the failure keeps the dialog open and idle with the database
    // message, leaving only the original company.
    press(QStringLiteral("bundle-primary"), dialog);
    ASSERT_TRUE(waitUntilIdle(dialog));
    EXPECT_EQ(dialog->errorText(), QStringLiteral("Import failed: disk says no"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isBusy());
    EXPECT_EQ(count(QStringLiteral("companies")), 1);
}

} // namespace
} // namespace vexlow::test
