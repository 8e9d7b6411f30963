#pragma once

#include "core/files/pdf_target.h"

#include <QString>
#include <functional>

class QWidget;

namespace vexlow {

// Asks where to save a PDF: the dialog's title and the suggested file name. Screens take one of these so
// that tests can answer in place of the platform's dialog.
using PdfSaveChooser = std::function<pdf_target::DialogAnswer(QWidget* parent, const QString& title,
                                                              const QString& suggestedName)>;

// The platform's save-file dialog, starting in the user's documents folder and offering PDF files only.
// Unavailable when there is no screen to show it on.
pdf_target::DialogAnswer choosePdfWithDialog(QWidget* parent, const QString& title,
                                             const QString& suggestedName);

// Asks `chooser` and returns the file to write (see pdf_target::resolve); empty when the user cancelled.
QString askPdfTarget(QWidget* parent, const PdfSaveChooser& chooser, const QString& title,
                     const QString& suggestedName);

} // namespace vexlow
