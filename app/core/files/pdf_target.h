#pragma once

#include <QByteArray>
#include <QString>

// Where a PDF the user asked for is written, and the writing itself. Shared by every screen that saves a
// PDF, so the naming, extension and fallback rules cannot drift apart; Qt Core only, so a worker can write.
namespace vexlow::pdf_target {

// What the save-file dialog answered.
struct DialogAnswer {
    enum class Outcome { Chosen, Cancelled, Unavailable };
    Outcome outcome = Outcome::Cancelled;
    QString path; // set when chosen
};

// The title in lower case with every run of characters other than a-z and 0-9 made one "_":
// "Sickness & SSP Costs" gives "sickness_ssp_costs".
QString fileNameStem(const QString& title);

// "<stem>_<epochMs>.pdf", the name a save dialog suggests for a document with this title.
QString suggestedFileName(const QString& title, qint64 epochMs);

// `path` with ".pdf" appended unless it already ends in it, in any case (".PDF" stays as it is).
QString withPdfExtension(const QString& path);

// The folder a PDF goes to when no dialog could be shown: "vexlow/reports" in the user's documents.
QString fallbackFolder();

// The file to write for the dialog's answer: the chosen path with the extension made sure of, the
// suggested name inside fallbackFolder() when no dialog could be shown, or empty when the user cancelled.
QString resolve(const DialogAnswer& answer, const QString& suggestedName);

// Creates the file's folder with any missing parents and writes `bytes` in one piece (temporary file,
// then rename), so a failure never leaves a half file; like every file holding personal data, the PDF is
// readable by its owner only. Throws StateError with the reason on failure.
void write(const QString& path, const QByteArray& bytes);

} // namespace vexlow::pdf_target
