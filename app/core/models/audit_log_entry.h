#pragma once

#include "core/database/sqlite_connection.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// One `audit_log` row as the history tabs show it. Audit rows are written through writeAudit
// (core/database/audit_writer.h), never from this record, so it has no toMap.
struct AuditLogEntry {
    QString action;
    std::optional<QString> fieldName;
    std::optional<QString> oldValue;
    std::optional<QString> newValue;
    std::optional<QString> notes;
    QDateTime createdAt;

    // Requires action, created_at, entity_type (text) and entity_id (integer); id and company_id
    // must be integers when present. Only the members above are kept.
    static AuditLogEntry fromMap(const Row& row);
};

// The audit rows of one entity (entity type and id), newest first.
QList<AuditLogEntry> auditTrail(SqliteConnection& connection, const QString& entityType, qint64 entityId);

} // namespace vexlow
