#pragma once

#include "core/database/sqlite_connection.h"
#include "core/personal_data/personal_data_subject.h"

#include <QDate>
#include <QString>
#include <optional>

namespace vexlow {

// What erasing one person's personal data would do, for the confirmation to name before anything is
// written, and whether it may be done at all.
struct ErasurePlan {
    PersonalDataSubject subject;
    QString name;            // as the screens show the person now
    QString replacementName; // "Former employee 12": the name the person keeps
    // Why it cannot be done: the person still works here, is a limited company, or was erased already.
    std::optional<QString> refusal;
    std::optional<QDate> leftOn;
    std::optional<QDate> dueOn; // the end of the retention period
    bool hasDateOfBirth = false;
    // Set when a past cost depends on the date of birth (an age relief within a pay version's dates): it is
    // then kept, and this says which relief and version.
    std::optional<QString> dateOfBirthKeptBecause;
    qint64 notes = 0;
    qint64 documents = 0;
    bool hasPhoto = false;

    bool isBeforeRetentionEnds(const QDate& today) const { return dueOn && today < *dueOn; }
};

namespace erasure_plan {

// Throws StateError when there is no such person.
ErasurePlan plan(SqliteConnection& connection, const PersonalDataSubject& subject, const QDate& today);

// "Former employee 12", "Former subcontractor 3".
QString replacementName(const PersonalDataSubject& subject);

} // namespace erasure_plan
} // namespace vexlow
