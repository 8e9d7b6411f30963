#pragma once

#include "core/database/row_cursor.h"
#include "core/database/sqlite_connection.h"
#include "core/models/insurance_status.h"
#include "core/models/row_reader.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vexlow {

// A subcontractor (table `subcontractors`); terms with each company live in SubcontractorCompanyLink.
struct Subcontractor {
    std::optional<qint64> id;
    QString entityType; // sole_trader, partnership or limited_company
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> businessName;
    std::optional<QString> companyRegistrationNumber;
    std::optional<QString> vatNumber;
    bool vatRegistered = false;
    std::optional<QString> utrNumber;
    std::optional<QString> niNumber;
    std::optional<QString> primaryContactName;
    std::optional<QString> primaryContactRole;
    std::optional<QString> primaryContactPhone;
    std::optional<QString> primaryContactEmail;
    std::optional<QString> secondaryContactName;
    std::optional<QString> secondaryContactRole;
    std::optional<QString> secondaryContactPhone;
    std::optional<QString> secondaryContactEmail;
    std::optional<QString> addressLine1;
    std::optional<QString> addressLine2;
    std::optional<QString> town;
    std::optional<QString> county;
    std::optional<QString> postcode;
    std::optional<QString> phone;
    std::optional<QString> email;
    std::optional<QString> publicLiabilityProvider;
    std::optional<double> publicLiabilityAmount;
    std::optional<QDateTime> publicLiabilityExpiry;
    std::optional<QString> professionalIndemnityProvider;
    std::optional<double> professionalIndemnityAmount;
    std::optional<QDateTime> professionalIndemnityExpiry;
    std::optional<QString> otherInsuranceNotes;
    std::optional<double> otherInsuranceAmount;
    std::optional<QDateTime> otherInsuranceExpiry;
    bool rightToWorkVerified = false;
    std::optional<QDateTime> rightToWorkDate;
    bool isActive = true;
    QDateTime createdAt = QDateTime::currentDateTime();
    QDateTime updatedAt = QDateTime::currentDateTime();
    // Optional columns whose stored value could not be read (an expiry that is not a date, text for an
    // amount): each is taken as absent, and screens and documents say so where they would show it.
    rows::UnreadableColumns unreadable;

    // Requires entity_type, created_at and updated_at.
    static Subcontractor fromMap(const Row& row);
    // The same columns read from the cursor's current row.
    static Subcontractor fromCursor(const RowCursor& cursor);
    // Every column but created_at; updated_at is now.
    Row toMap() const;

    // The business name for a partnership or company that has one; otherwise "First Last", trimmed.
    QString displayName() const;
    InsuranceStatus publicLiabilityStatus(const QDateTime& now = QDateTime::currentDateTime()) const;
    InsuranceStatus professionalIndemnityStatus(const QDateTime& now = QDateTime::currentDateTime()) const;
    InsuranceStatus otherInsuranceStatus(const QDateTime& now = QDateTime::currentDateTime()) const;
    // The most urgent status of all its covers, public liability, professional indemnity and other: the
    // one rule that the subcontractor list's status and the dashboard's insurance alerts follow.
    InsuranceStatus insuranceStatus(const QDateTime& now = QDateTime::currentDateTime()) const;
};

} // namespace vexlow
