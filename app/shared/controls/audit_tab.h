#pragma once

#include "core/models/audit_log_entry.h"

#include <QList>
#include <QWidget>

namespace vexlow {

// What an entry without field name, values or notes shows beside its badge.
enum class BareAuditEntry { ShowNothing, RepeatAction };

// The lines beside an entry's badge: the field name, "old → new" when both are known, the notes; for an
// entry with none of these, the action itself when `bare` asks for it.
QStringList auditDetailLines(const AuditLogEntry& entry, BareAuditEntry bare = BareAuditEntry::ShowNothing);

// An audit trail, newest first: one box per entry with its time, the action's badge and its lines.
class AuditLogTab final : public QWidget {
    Q_OBJECT

public:
    explicit AuditLogTab(const QList<AuditLogEntry>& entries,
                         BareAuditEntry bare = BareAuditEntry::ShowNothing, QWidget* parent = nullptr);
};

} // namespace vexlow
