/*
 * Turns `audit_log` rows into AuditLogEntry values and fetches the trail of one entity. auditTrail
 * runs one parameterised query and passes each returned row to fromMap, which checks the entity
 * columns and then drops them.
 */
#include "core/models/audit_log_entry.h"

#include "core/models/row_reader.h"

namespace vexlow {

AuditLogEntry AuditLogEntry::fromMap(const Row& row) {
    // Checked so that a malformed row is refused, though the history tabs do not show them.
    rows::requireText(row, "entity_type");
    rows::requireInteger(row, "entity_id");

    AuditLogEntry entry;
    entry.action = rows::requireText(row, "action");
    entry.fieldName = rows::optionalText(row, "field_name");
    entry.oldValue = rows::optionalText(row, "old_value");
    entry.newValue = rows::optionalText(row, "new_value");
    entry.notes = rows::optionalText(row, "notes");
    entry.createdAt = rows::requireDate(row, "created_at");
    return entry;
}

// Ties on created_at are broken by id descending, so rows stamped in the same instant still come
// out in one fixed order.
QList<AuditLogEntry> auditTrail(SqliteConnection& connection, const QString& entityType, qint64 entityId) {
    QList<AuditLogEntry> entries;
    for (const Row& row :
         connection.query(QStringLiteral("SELECT * FROM audit_log WHERE entity_type = ? AND entity_id = ? "
                                         "ORDER BY created_at DESC, id DESC"),
                          {entityType, entityId}))
        entries.append(AuditLogEntry::fromMap(row));
    return entries;
}

} // namespace vexlow
