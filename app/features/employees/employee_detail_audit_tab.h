#pragma once

#include "core/models/audit_log_entry.h"

#include <QList>
#include <QWidget>

namespace vexlow::employee_detail {

// The lines beside an entry's badge: the field name, "old → new" when both are known, the notes.
QStringList auditDetailLines(const AuditLogEntry& entry);

// The employee's audit trail, newest first.
class AuditLogTab final : public QWidget {
    Q_OBJECT

public:
    explicit AuditLogTab(const QList<AuditLogEntry>& entries, QWidget* parent = nullptr);
};

} // namespace vexlow::employee_detail
