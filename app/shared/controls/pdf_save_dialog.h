#pragma once

#include "core/files/pdf_target.h"

#include <QString>
#include <functional>

class QFileDialog;
class QWidget;

namespace vexlow {

// Asks where to save a PDF: the dialog's title and the suggested file name. Screens take one of these so
// that tests can answer in place of the platform's dialog.
using PdfSaveChooser = std::function<pdf_target::DialogAnswer(QWidget* parent, const QString& title,
                                                              const QString& suggestedName)>;

// Sets `dialog` up to save a PDF: titled `title`, in the user's documents folder with `suggestedName` filled
// in, offering PDF files only. A name typed without an extension gets ".pdf" inside the dialog, so its own
// question about replacing an existing file is asked about the file that will be written.
void preparePdfSaveDialog(QFileDialog& dialog, const QString& title, const QString& suggestedName);

// The platform's save-file dialog, set up by preparePdfSaveDialog(). Unavailable when there is no screen
// to show it on.
pdf_target::DialogAnswer choosePdfWithDialog(QWidget* parent, const QString& title,
                                             const QString& suggestedName);

// Asks `chooser` and returns the file to write (see pdf_target::resolve); empty when the user cancelled.
QString askPdfTarget(QWidget* parent, const PdfSaveChooser& chooser, const QString& title,
                     const QString& suggestedName);

} // namespace vexlow
