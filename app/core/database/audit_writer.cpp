/*
 * Adds audit_log rows on the caller's connection; field_name is always written as NULL.
 */
#include "core/database/audit_writer.h"

#include "core/models/row_reader.h"
#include "core/utils/date_time.h"

#include <QDateTime>

namespace vexlow {

// created_at is the local time at the moment of the call, not the time the surrounding transaction
// commits.
void writeAudit(SqliteConnection& connection, const AuditEntry& entry, const AuditValues& values) {
    connection.execute(
        QStringLiteral("INSERT INTO audit_log (entity_type, entity_id, company_id, action, field_name, "
                       "old_value, new_value, notes, created_at) VALUES (?, ?, ?, ?, NULL, ?, ?, ?, ?)"),
        {entry.entityType, entry.entityId, rows::stored(entry.companyId), entry.action,
         rows::stored(values.oldValue), rows::stored(values.newValue), rows::stored(entry.notes),
         toIsoLocal(QDateTime::currentDateTime())});
}

} // namespace vexlow
