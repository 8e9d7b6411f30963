/*
 * Builds and runs a save dialog for a PDF and turns its answer into a file path. askPdfTarget()
 * takes the chooser as a parameter, and choosePdfWithDialog() is one chooser among others.
 * Whatever the chooser answers goes through pdf_target::resolve together with the suggested name.
 */
#include "shared/controls/pdf_save_dialog.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QStandardPaths>

namespace vexlow {

void preparePdfSaveDialog(QFileDialog& dialog, const QString& title, const QString& suggestedName) {
    dialog.setWindowTitle(title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PDF files (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(suggestedName);
}

pdf_target::DialogAnswer choosePdfWithDialog(QWidget* parent, const QString& title,
                                             const QString& suggestedName) {
    using Outcome = pdf_target::DialogAnswer::Outcome;
    // With no primary screen the dialog is not shown, and the answer is Unavailable rather than
    // Cancelled.
    if (!QGuiApplication::primaryScreen())
        return {Outcome::Unavailable, {}};
    QFileDialog dialog(parent);
    preparePdfSaveDialog(dialog, title, suggestedName);
    // An accepted dialog with no file selected counts as cancelled, so a Chosen answer always
    // carries a path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {Outcome::Cancelled, {}};
    return {Outcome::Chosen, dialog.selectedFiles().constFirst()};
}

QString askPdfTarget(QWidget* parent, const PdfSaveChooser& chooser, const QString& title,
                     const QString& suggestedName) {
    return pdf_target::resolve(chooser(parent, title, suggestedName), suggestedName);
}

} // namespace vexlow
