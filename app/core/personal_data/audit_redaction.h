#pragma once

#include "core/database/sqlite_connection.h"
#include "core/personal_data/personal_data_subject.h"

#include <QList>
#include <QString>

// Takes erased values out of the audit trail, so that an erasure leaves the history of changes but not the
// data it was erasing. Runs inside the erasure's transaction.
namespace vexlow::audit_redaction {

struct Redactions {
    QStringList names;  // the person's names as texts wrote them: become the replacement name
    QStringList values; // every other erased value (NI number, address, phone, document names, ...)
    QString replacementName;
};

// In the rows about the person (theirs and, for an employee, their pay versions') every name and value is
// replaced, whole names and single name words alike; in other rows (a project's, say) only full names, and
// only those no other person still has.
void redact(SqliteConnection& connection, const PersonalDataSubject& subject, const Redactions& redactions);

} // namespace vexlow::audit_redaction
