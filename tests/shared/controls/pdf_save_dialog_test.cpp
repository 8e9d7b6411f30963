/*
 * Checks preparePdfSaveDialog on a QFileDialog: the title, save mode, PDF-only filter and pdf
 * suffix it sets, the starting folder and file name, and that overwrite confirmation stays on. The
 * second test creates an existing costs.pdf and answers the replace question through whenModal.
 */
#include "support/widgets/modal_fixture.h"

#include "shared/controls/pdf_save_dialog.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

using test::whenModal;

TEST(PdfSaveDialogTest, StartsInTheDocumentsFolderWithTheSuggestedNameOfferingPdfOnly) {
    // The documents folder is created if it is absent, because the dialog is expected to start
    // there.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(documents));
    QFileDialog dialog;
    preparePdfSaveDialog(dialog, QStringLiteral("Save Report"), QStringLiteral("team_cost_1.pdf"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save Report"));
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("PDF files (*.pdf)")});
    EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("pdf"));
    // Overwrite confirmation must stay switched on.
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog.selectedFiles(),
              QStringList{QDir(documents).filePath(QStringLiteral("team_cost_1.pdf"))});
}

// "costs" typed over an existing "costs.pdf" must be asked about, not silently replace it.
TEST(PdfSaveDialogTest, ANameTypedWithoutExtensionGetsPdfBeforeTheReplaceQuestion) {
    const QTemporaryDir folder;
    const QString existing = QDir(folder.path()).filePath(QStringLiteral("costs.pdf"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QFileDialog dialog;
    preparePdfSaveDialog(dialog, QStringLiteral("Save Report"), QStringLiteral("report.pdf"));
    dialog.setDirectory(folder.path());
    // The default suffix turns the typed name costs into costs.pdf, which already exists in the
    // folder.
    dialog.selectFile(QStringLiteral("costs"));
    EXPECT_EQ(dialog.selectedFiles(), QStringList{existing});

    QString question;
    // Reads the overwrite question and answers No.
    whenModal([&question](QWidget* box) {
        question = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    });
    dialog.open();
    // accept is virtual, so the cast still runs QFileDialog's accept, which asks before replacing
    // a file.
    static_cast<QDialog&>(dialog).accept(); // what "Save" does

    EXPECT_TRUE(question.contains(QStringLiteral("costs.pdf already exists"))) << question.toStdString();
    EXPECT_TRUE(dialog.isVisible()) << "refusing to replace keeps the dialog open";
    // Closes the dialog that the No answer left open.
    dialog.reject();
}

} // namespace
} // namespace vexlow
