/*
 * Decides where uploaded documents are kept and what kind each is, copies them through file_store
 * and describes the result as a StoredDocument. The type comes from the original name, while path
 * and size come from the copy.
 */
#include "core/files/document_store.h"

#include "core/files/file_store.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vexlow {
namespace {

struct TypeByExtension {
    const char* extension;
    const char* type;
};

constexpr TypeByExtension kDocumentTypes[] = {
    {"pdf", "pdf"},          {"doc", "word"},        {"docx", "word"}, {"xls", "spreadsheet"},
    {"xlsx", "spreadsheet"}, {"csv", "spreadsheet"}, {"png", "image"}, {"jpg", "image"},
    {"jpeg", "image"},       {"gif", "image"},       {"bmp", "image"}, {"tif", "image"},
    {"tiff", "image"},       {"txt", "text"},        {"rtf", "text"},
};

QString ownerFolderName(DocumentOwner owner) {
    return owner == DocumentOwner::Employee ? QStringLiteral("employee_documents")
                                            : QStringLiteral("subcontractor_documents");
}

} // namespace

// Only the last suffix counts, lowered first: "Report.PDF" gives "pdf", and "backup.tar.gz" gives
// "other" through "gz".
QString DocumentStore::documentType(const QString& fileName) {
    const QString extension = QFileInfo(fileName).suffix().toLower();
    for (const TypeByExtension& known : kDocumentTypes) {
        if (extension == QLatin1String(known.extension))
            return QString::fromLatin1(known.type);
    }
    return QStringLiteral("other");
}

QString DocumentStore::folderFor(DocumentOwner owner, qint64 ownerId) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Owner kind, then id, as sub-folders: ".../vexlow/employee_documents/42" for employee 42.
    return QDir(documents).filePath(QStringLiteral("vexlow/%1/%2").arg(ownerFolderName(owner)).arg(ownerId));
}

StoredDocument DocumentStore::store(DocumentOwner owner, qint64 ownerId, const QString& sourcePath,
                                    qint64 epochMs, const ProgressCallback& progress) {
    // The name stays unsanitised for display and typing; only the stored file name is sanitised.
    const QString originalName = QFileInfo(sourcePath).fileName();
    const QString target = file_store::copyInto(
        folderFor(owner, ownerId), sourcePath, epochMs,
        {QStringLiteral("Could not create the folder "), QStringLiteral("Could not copy the file to %1: ")},
        progress);
    // The size is read back from the copy once it is made, so it is the stored file's size.
    return {originalName, documentType(originalName), target, QFileInfo(target).size()};
}

} // namespace vexlow
