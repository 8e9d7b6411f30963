#pragma once

#include "core/database/sqlite_connection.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vexlow {

// A subcontractor's engagement terms with one company (table `subcontractor_company_links`);
// a rate change inserts a new current link and keeps the old one.
struct SubcontractorCompanyLink {
    std::optional<qint64> id;
    qint64 subcontractorId = 0;
    qint64 companyId = 0;
    std::optional<QString> trade;
    QString rateType; // hourly, day_rate or fixed
    double rateAmount = 0;
    QString payPeriod; // weekly, fortnightly, monthly or per_job
    double vatRate = 0;
    double travelExpenses = 0;
    double materialExpenses = 0;
    double otherExpenses = 0;
    std::optional<QString> otherExpensesNotes;
    QDateTime effectiveDate;
    bool isCurrent = true;

    // Requires the ids, the terms, the three expenses, effective_date and created_at (not kept).
    static SubcontractorCompanyLink fromMap(const Row& row);
    // Every column but created_at.
    Row toMap() const;
};

} // namespace vexlow
