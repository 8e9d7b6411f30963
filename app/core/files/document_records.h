#pragma once

#include "core/database/sqlite_connection.h"
#include "core/files/document_store.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace vexlow {

// One stored document as the detail pages list it.
struct DocumentRecord {
    QString name;
    QString type;
    QString filePath;
    bool isSensitive = false;
    QDateTime uploadedAt;
};

// The rows behind uploaded documents, in the owner's own table (employee_documents or
// subcontractor_documents).
namespace document_records {

// The owner's documents, newest first.
QList<DocumentRecord> listFor(SqliteConnection& connection, DocumentOwner owner, qint64 ownerId);

// Records a stored copy with its "document_uploaded" audit row, both or neither.
void add(SqliteConnection& connection, DocumentOwner owner, qint64 ownerId, const StoredDocument& document);

} // namespace document_records
} // namespace vexlow
