#pragma once

#include "core/database/sqlite_connection.h"

#include <QString>
#include <optional>

namespace vexlow {

// One audit_log row as its writers describe it; field_name is never set by the application.
struct AuditEntry {
    QString action;
    QString entityType;
    qint64 entityId = 0;
    std::optional<qint64> companyId;
    std::optional<QString> notes;
};

// The values before and after a change, for the writers that keep them.
struct AuditValues {
    std::optional<QString> oldValue;
    std::optional<QString> newValue;
};

// Inserts the row stamped with the local time on `connection`, so that it joins the caller's transaction.
void writeAudit(SqliteConnection& connection, const AuditEntry& entry, const AuditValues& values = {});

} // namespace vexlow
