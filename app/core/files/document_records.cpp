/*
 * Reads and writes the document rows of employees and subcontractors, taking table, owner column
 * and audit entity from the owner kind so both kinds share one code path. listFor maps rows to
 * DocumentRecord; add records a copy already made by DocumentStore together with its audit entry.
 */
#include "core/files/document_records.h"

#include "core/database/audit_writer.h"
#include "core/models/row_reader.h"
#include "core/utils/date_time.h"

namespace vexlow::document_records {
namespace {

// Table, owner column and audit entity type of each owner kind: fixed texts, never outside input.
struct OwnerTable {
    QString table;
    QString ownerColumn;
    QString entityType;
};

// Any owner other than Employee maps to the subcontractor table.
OwnerTable tableOf(DocumentOwner owner) {
    if (owner == DocumentOwner::Employee)
        return {QStringLiteral("employee_documents"), QStringLiteral("employee_id"),
                QStringLiteral("employee")};
    return {QStringLiteral("subcontractor_documents"), QStringLiteral("subcontractor_id"),
            QStringLiteral("subcontractor")};
}

} // namespace

QList<DocumentRecord> listFor(SqliteConnection& connection, DocumentOwner owner, qint64 ownerId) {
    const OwnerTable target = tableOf(owner);
    QList<DocumentRecord> result;
    // Table and column names are put in with arg because placeholders bind values only; id DESC
    // orders documents uploaded at the same moment.
    for (const Row& row : connection.query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? "
                                                          "ORDER BY uploaded_at DESC, id DESC")
                                               .arg(target.table, target.ownerColumn),
                                           {ownerId}))
        result.append({rows::requireText(row, "document_name"), rows::requireText(row, "document_type"),
                       rows::optionalText(row, "file_path").value_or(QString()),
                       rows::readBool(row, "is_sensitive"), rows::requireDate(row, "uploaded_at")});
    return result;
}

void add(SqliteConnection& connection, DocumentOwner owner, qint64 ownerId, const StoredDocument& document) {
    const OwnerTable target = tableOf(owner);
    // Immediate takes the write lock before the insert, and commit is reached only after both the
    // row and its audit entry are written.
    Transaction transaction(connection, Transaction::Mode::Immediate);
    // is_sensitive always starts at 0, and uploaded_at is the time of this call, not the copy's
    // time stamp.
    connection.execute(
        QStringLiteral("INSERT INTO %1 (%2, document_name, document_type, file_path, file_size, "
                       "is_sensitive, uploaded_at) VALUES (?, ?, ?, ?, ?, 0, ?)")
            .arg(target.table, target.ownerColumn),
        {ownerId, document.originalName, document.type, document.path, document.size,
         toIsoLocal(QDateTime::currentDateTime())});
    writeAudit(connection, {QStringLiteral("document_uploaded"), target.entityType, ownerId, std::nullopt,
                            QStringLiteral("Document uploaded: ") + document.originalName});
    transaction.commit();
}

} // namespace vexlow::document_records
