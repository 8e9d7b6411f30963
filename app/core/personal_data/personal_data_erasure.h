#pragma once

#include "core/database/sqlite_connection.h"
#include "core/personal_data/erasure_plan.h"
#include "core/utils/progress.h"

#include <QDate>
#include <QStringList>

namespace vexlow {

// The files an erasure leaves to be removed once its transaction has committed.
struct ErasedFiles {
    // The person's own folders in the document and photo stores: every copy the application made of their
    // documents and photos, past ones included.
    QStringList folders;
    // Files their rows named outside those folders; not the application's copies, so they are left alone
    // and the user is told.
    QStringList leftInPlace;
};

namespace personal_data_erasure {

// Erases the person's personal data in one transaction, with one "personal_data_erased" audit row that names
// what went but none of the values: the names become erasure_plan::replacementName() and every other
// personal field is emptied (the date of birth only when no past cost depends on it), notes and document
// rows are deleted, sickness notes emptied, and the erased values taken out of the audit trail. Pay
// versions, bonuses, sickness dates and SSP amounts, assignments, engagements and every cost figure stay.
// The rollback journal is deleted at commit, so no copy of the erased rows outlives it beside the file.
// Throws StateError with the plan's refusal when the person may not be erased.
ErasedFiles erase(SqliteConnection& connection, const PersonalDataSubject& subject,
                  const QDate& today = QDate::currentDate());

// Overwrites each file in the folders with zeros before removing it, then removes the folders; a folder
// that is not there is skipped. Reports "Removing stored files" with the files done. Throws StateError naming
// a file that could not be removed. Touches no database, so it runs on a worker.
void removeFiles(const ErasedFiles& erased, const ProgressCallback& progress = {});

} // namespace personal_data_erasure
} // namespace vexlow
