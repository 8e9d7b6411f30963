#include "shared/controls/pdf_save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStandardPaths>

namespace vexlow {

pdf_target::DialogAnswer choosePdfWithDialog(QWidget* parent, const QString& title,
                                             const QString& suggestedName) {
    using Outcome = pdf_target::DialogAnswer::Outcome;
    if (!QGuiApplication::primaryScreen())
        return {Outcome::Unavailable, {}};
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(parent, title, QDir(documents).filePath(suggestedName),
                                                      QStringLiteral("PDF files (*.pdf)"));
    return path.isEmpty() ? pdf_target::DialogAnswer{Outcome::Cancelled, {}}
                          : pdf_target::DialogAnswer{Outcome::Chosen, path};
}

QString askPdfTarget(QWidget* parent, const PdfSaveChooser& chooser, const QString& title,
                     const QString& suggestedName) {
    return pdf_target::resolve(chooser(parent, title, suggestedName), suggestedName);
}

} // namespace vexlow
