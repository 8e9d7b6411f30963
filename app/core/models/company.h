#pragma once

#include "core/database/sqlite_connection.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vexlow {

// A company (table `companies`).
struct Company {
    std::optional<qint64> id;
    QString name;
    std::optional<QString> tradingName;
    std::optional<QString> companyRegistrationNumber;
    std::optional<QString> vatNumber;
    std::optional<QString> industry;
    std::optional<QString> addressLine1;
    std::optional<QString> addressLine2;
    std::optional<QString> town;
    std::optional<QString> county;
    std::optional<QString> postcode;
    std::optional<QString> phone;
    std::optional<QString> email;
    std::optional<QString> logoPath;
    std::optional<QString> reportHeader;
    std::optional<QString> reportFooter =
        QStringLiteral("This document contains confidential commercial information.");
    std::optional<QString> defaultEmailSubject = QStringLiteral("Labour Cost Report");
    std::optional<QString> defaultEmailBody;
    bool isActive = true;
    QDateTime createdAt = QDateTime::currentDateTime();
    QDateTime updatedAt = QDateTime::currentDateTime();

    // Requires name and updated_at; created_at is read when present.
    static Company fromMap(const Row& row);
    // Every column but created_at; updated_at is now.
    Row toMap() const;
    Company copyWith(qint64 newId) const;

    // How the company is named on screen: its trading name when set and not empty, else its name.
    QString displayName() const { return displayNameOf(name, tradingName.value_or(QString())); }
    // The same rule for rows that carry only the two names (an empty trading name counts as none).
    static QString displayNameOf(const QString& name, const QString& tradingName);
};

} // namespace vexlow
