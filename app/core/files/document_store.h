#pragma once

#include "core/utils/progress.h"

#include <QDateTime>
#include <QString>

namespace vexlow {

// Whose documents a stored copy belongs to; each owner kind has its own folder.
enum class DocumentOwner { Employee, Subcontractor };

// A copy of a file the user chose, kept in the application's documents folder.
struct StoredDocument {
    QString originalName; // the chosen file's own name, unchanged
    QString type;         // see DocumentStore::documentType
    QString path;         // full path of the copy
    qint64 size = 0;      // of the copy, in bytes
};

// Keeps copies of documents the user uploads, so a record never depends on where the original lives.
// Stateless.
class DocumentStore {
public:
    DocumentStore() = delete;

    // "pdf", "word", "spreadsheet", "image", "text" or "other", from the extension of `fileName`.
    static QString documentType(const QString& fileName);
    // The user's documents folder + "/vexlow/employee_documents/<id>" (or "subcontractor_documents").
    static QString folderFor(DocumentOwner owner, qint64 ownerId);

    // Copies `sourcePath` into the owner's folder (made with its parents when missing) as
    // "<epochMs>_<sanitised file name>", reporting the bytes copied. Throws StateError when the folder or
    // the copy cannot be made. Touches no database, so it may run on a worker.
    static StoredDocument store(DocumentOwner owner, qint64 ownerId, const QString& sourcePath,
                                qint64 epochMs = QDateTime::currentMSecsSinceEpoch(),
                                const ProgressCallback& progress = {});
};

} // namespace vexlow
