#pragma once

#include "core/database/sqlite_connection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vexlow {

// Where one employee stands against the retention period. An employee has left when made inactive, or
// when every current record of theirs has an end date that has come; the period runs from the later of
// that end date and the last change of their details.
struct LeaverStatus {
    bool isLeaver = false;
    bool erased = false;    // their personal data has been erased already
    QStringList employedAt; // the companies where they still work, while they have not left
    std::optional<QDate> leftOn;
    std::optional<QDate> dueOn; // when the retention period ends

    bool isDue(const QDate& today) const { return isLeaver && !erased && dueOn && *dueOn <= today; }
};

// A former employee of a company past the retention period, as the list of them shows one.
struct FormerEmployee {
    qint64 id = 0;
    QString name;
    std::optional<QString> employeeNumber;
    QString jobTitle; // of their last record at the company
    QDate leftOn;
    QDate dueOn;
};

namespace former_employees {

// The action of the audit row an erasure writes; its presence marks a person as erased.
inline const QString kErasedAction = QStringLiteral("personal_data_erased");

// None when there is no such employee. The period is read from the settings.
std::optional<LeaverStatus> statusOf(SqliteConnection& connection, qint64 employeeId, const QDate& today);

// Everyone with a pay version at the company who is due on `today` and not yet erased, the longest overdue
// first.
QList<FormerEmployee> dueAt(SqliteConnection& connection, qint64 companyId, const QDate& today);

} // namespace former_employees
} // namespace vexlow
