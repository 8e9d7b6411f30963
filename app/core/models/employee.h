#pragma once

#include "core/database/row_cursor.h"
#include "core/database/sqlite_connection.h"
#include "core/models/row_reader.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace vexlow {

// The person behind employment records (table `employees`); pay lives in EmploymentRecord.
struct Employee {
    std::optional<qint64> id;
    std::optional<QString> employeeNumber;
    QString firstName;
    QString lastName;
    std::optional<QString> preferredName;
    std::optional<QDateTime> dateOfBirth;
    std::optional<QString> niNumber;
    std::optional<QString> addressLine1;
    std::optional<QString> addressLine2;
    std::optional<QString> town;
    std::optional<QString> county;
    std::optional<QString> postcode;
    std::optional<QString> phone;
    std::optional<QString> email;
    std::optional<QString> emergencyContactName;
    std::optional<QString> emergencyContactPhone;
    std::optional<QString> photoPath;
    bool isActive = true;
    QDateTime createdAt = QDateTime::currentDateTime();
    QDateTime updatedAt = QDateTime::currentDateTime();
    // Optional columns whose stored value could not be read (a date of birth that is not a date): each is
    // taken as absent, and screens say so where they would show it.
    rows::UnreadableColumns unreadable;

    // Requires first_name, last_name, created_at and updated_at.
    static Employee fromMap(const Row& row);
    // The same columns read from the cursor's current row.
    static Employee fromCursor(const RowCursor& cursor);
    // Every column but created_at; updated_at is now.
    Row toMap() const;

    // "First Last".
    QString fullName() const;
    // "Preferred Last" when a preferred name is set, else the full name.
    QString displayName() const;
    // The non-empty address parts, in order, joined by ", ".
    QString fullAddress() const;
    // Completed years on `today`; none without a date of birth.
    std::optional<int> age(const QDate& today = QDate::currentDate()) const;
    // Completed years on `today` of someone born on `born`.
    static int ageOn(const QDate& born, const QDate& today);
    // The under-21 rule for an age (false when unknown).
    static bool isUnder21Age(const std::optional<int>& years) { return years && *years <= 20; }
    // False when the age is unknown.
    bool isUnder21(const QDate& today = QDate::currentDate()) const;
};

} // namespace vexlow
