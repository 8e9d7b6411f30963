/*
 * Turns a report title and the save dialog's answer into the path of a PDF, and writes the bytes
 * through private_files. suggestedFileName feeds resolve, whose result goes to write; an empty
 * result stands for a cancelled save.
 */
#include "core/files/pdf_target.h"

#include "core/files/private_files.h"

#include <QDir>
#include <QStandardPaths>

namespace vexlow::pdf_target {
namespace {

const QString kExtension = QStringLiteral(".pdf");

// Checked after lower-casing, so A-Z count too; letters outside a-z, such as accented ones, become
// "_".
bool isNameCharacter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

} // namespace

QString fileNameStem(const QString& title) {
    QString stem;
    bool inRun = false;
    // Leading and trailing runs give "_" as well: "Q1 — Report!" gives "q1", "_" for " — ",
    // "report", then "_" for "!", making "q1_report_".
    for (const QChar c : title.toLower()) {
        if (isNameCharacter(c)) {
            stem.append(c);
            inRun = false;
        } else if (!inRun) {
            stem.append(QLatin1Char('_'));
            inRun = true;
        }
    }
    return stem;
}

QString suggestedFileName(const QString& title, qint64 epochMs) {
    return fileNameStem(title) + QLatin1Char('_') + QString::number(epochMs) + kExtension;
}

QString withPdfExtension(const QString& path) {
    return path.endsWith(kExtension, Qt::CaseInsensitive) ? path : path + kExtension;
}

QString fallbackFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("vexlow/reports"));
}

QString resolve(const DialogAnswer& answer, const QString& suggestedName) {
    switch (answer.outcome) {
    case DialogAnswer::Outcome::Chosen:
        // A chosen but empty path is treated like a cancel.
        return answer.path.isEmpty() ? QString() : withPdfExtension(answer.path);
    case DialogAnswer::Outcome::Unavailable:
        return QDir(fallbackFolder()).filePath(suggestedName);
    case DialogAnswer::Outcome::Cancelled:
        break;
    }
    return {};
}

void write(const QString& path, const QByteArray& bytes) {
    private_files::writeFile(path, bytes);
}

} // namespace vexlow::pdf_target
