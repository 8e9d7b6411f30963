#pragma once

#include "core/database/sqlite_connection.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vexlow {

// A project of a company (table `projects`).
struct Project {
    std::optional<qint64> id;
    qint64 companyId = 0;
    QString projectName;
    std::optional<QString> projectNumber;
    std::optional<QString> clientName;
    std::optional<QString> clientContactName;
    std::optional<QString> clientContactPhone;
    std::optional<QString> clientContactEmail;
    std::optional<QString> description;
    QString status; // quoted, active, on_hold, completed or cancelled
    std::optional<double> quotedValue;
    std::optional<double> quotedLabourCost;
    std::optional<double> targetLabourCost;
    std::optional<double> chargeOutRate;
    std::optional<QString> chargeOutRateType;
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> expectedEndDate;
    std::optional<QDateTime> actualEndDate;
    std::optional<QString> notes;
    bool isActive = true;
    QDateTime createdAt = QDateTime::currentDateTime();
    QDateTime updatedAt = QDateTime::currentDateTime();

    // Requires company_id, project_name, status, created_at and updated_at.
    static Project fromMap(const Row& row);
    // Every column but created_at; updated_at is now.
    Row toMap() const;
};

} // namespace vexlow
