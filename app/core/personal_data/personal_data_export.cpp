/*
 * Writes one export folder. write() checks the parent folder and makes a new folder named from the
 * report. It copies the stored files into it, recording on each of the report's files either the
 * copy's path or the problem. It then writes the JSON and the PDF from the report as updated. Any
 * exception after the folder has been made removes the whole folder before it propagates.
 */
#include "core/personal_data/personal_data_export.h"

#include "core/errors.h"
#include "core/files/file_store.h"
#include "core/files/private_files.h"
#include "core/personal_data/personal_data_json.h"

#include <QDir>
#include <QFileInfo>

namespace vexlow::personal_data_export {
namespace {

QString subfolderOf(PersonalDataFile::Kind kind) {
    return kind == PersonalDataFile::Kind::Photo ? QStringLiteral("photo") : QStringLiteral("documents");
}

// Copies each kept file under a numbered name (two documents may share a name); a file that cannot be
// copied is named with the reason instead.
void copyFiles(const QString& folder, QList<PersonalDataFile>& files, const ProgressCallback& progress) {
    // number counts every file, copied or not, so the prefixes follow the report's order with
    // gaps. If files 1 and 3 are copied and 2 is missing, the copies are "1_…" and "3_…".
    int number = 0;
    for (PersonalDataFile& file : files) {
        ++number;
        if (file.storedPath.isEmpty()) {
            file.problem = QStringLiteral("No file is stored for it.");
            continue;
        }
        if (!QFileInfo(file.storedPath).isFile()) {
            file.problem = QStringLiteral("The stored file no longer exists.");
            continue;
        }
        const QString relative = subfolderOf(file.kind) + QLatin1Char('/') + QString::number(number) +
                                 QLatin1Char('_') + file_store::sanitisedFileName(file.name);
        const QString target = QDir(folder).filePath(relative);
        // A subfolder is made only when a file is actually copied into it, so an export without a
        // photo has no photo folder.
        if (!private_files::makeFolder(QFileInfo(target).absolutePath()))
            throw StateError(QStringLiteral("Could not create the folder ") +
                             QFileInfo(target).absolutePath());
        try {
            private_files::copyFile(file.storedPath, target, progress,
                                    QStringLiteral("Copying ") + file.name);
        } catch (const VexlowError& error) {
            file.problem = QStringLiteral("It could not be read: ") + error.message();
            continue;
        }
        file.copiedAs = relative;
    }
}

void requireWritableFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir())
        throw StateError(QStringLiteral("The folder %1 does not exist.").arg(folder));
    if (!info.isWritable())
        throw StateError(QStringLiteral("The folder %1 cannot be written to.").arg(folder));
}

} // namespace

// Built from the generation time down to the second, so a second export of the same report time
// finds the folder already there, and write() refuses it.
QString folderName(const PersonalDataReport& report) {
    return QStringLiteral("personal_data_%1_%2_%3")
        .arg(tablesOf(report.subject.kind).word)
        .arg(report.subject.id)
        .arg(report.generatedAt.toString(QStringLiteral("yyyyMMdd_HHmmss")));
}

QString write(const QString& parentFolder, PersonalDataReport& report, const PdfRenderer& renderPdf,
              const ProgressCallback& progress) {
    requireWritableFolder(parentFolder);
    const QString folder = QDir(parentFolder).filePath(folderName(report));
    // An existing folder is refused, so the cleanup in the catch below can never delete an earlier
    // export.
    if (QFileInfo::exists(folder))
        throw StateError(QStringLiteral("%1 exists already.").arg(folder));
    if (!private_files::makeFolder(folder))
        throw StateError(QStringLiteral("Could not create the folder ") + folder);
    try {
        copyFiles(folder, report.files, progress);
        reportProgress(progress, QStringLiteral("Writing the report"));
        // The JSON and the PDF are written after copying, so they include each file's copiedAs or
        // problem.
        private_files::writeFile(QDir(folder).filePath(kJsonName), personal_data_json::encode(report));
        private_files::writeFile(QDir(folder).filePath(kPdfName), renderPdf(report));
    } catch (...) {
        QDir(folder).removeRecursively();
        throw;
    }
    return folder;
}

} // namespace vexlow::personal_data_export
