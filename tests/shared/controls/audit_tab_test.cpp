/*
 * Tests auditDetailLines, which builds the detail lines shown for an audit log entry. A field
 * change gives its field name and then "old → new", and notes give the notes. An entry with
 * neither gives nothing, unless BareAuditEntry::RepeatAction is passed, in which case it gives its
 * action.
 */
#include "shared/controls/audit_tab.h"

#include <gtest/gtest.h>

namespace vexlow {
namespace {

TEST(AuditTabTest, ABareEntryRepeatsItsActionOnlyWhereThePageAsksForIt) {
    AuditLogEntry bare;
    bare.action = QStringLiteral("updated");
    EXPECT_EQ(auditDetailLines(bare), QStringList());
    EXPECT_EQ(auditDetailLines(bare, BareAuditEntry::RepeatAction), QStringList{QStringLiteral("updated")});

    AuditLogEntry noted = bare;
    noted.notes = QStringLiteral("Document uploaded: a.pdf");
    EXPECT_EQ(auditDetailLines(noted, BareAuditEntry::RepeatAction),
              QStringList{QStringLiteral("Document uploaded: a.pdf")});

    AuditLogEntry change = bare;
    change.fieldName = QStringLiteral("pay_rate");
    change.oldValue = QStringLiteral("12.00");
    change.newValue = QStringLiteral("13.00");
    EXPECT_EQ(auditDetailLines(change, BareAuditEntry::RepeatAction),
              (QStringList{QStringLiteral("pay_rate"), QStringLiteral("12.00 → 13.00")}));
}

} // namespace
} // namespace vexlow
