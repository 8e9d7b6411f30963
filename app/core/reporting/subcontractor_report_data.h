#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/insurance_status.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// One insurance policy's expiry and its status on the report's day.
struct PolicyExpiry {
    std::optional<QDateTime> expiry;
    InsuranceStatus status = InsuranceStatus::none;
    bool unreadable = false; // a stored expiry that is not a date, printed as such

    // "None", "Valid", "Expiring" or "Expired".
    QString statusWord() const { return insuranceStatusWord(status); }
};

// An active subcontractor engaged by the company, with the current terms and its work at the company.
struct SubcontractorReportRow {
    qint64 subcontractorId = 0;
    QString name; // Subcontractor::displayName
    std::optional<QString> trade;
    double rateAmount = 0;
    QString rateType; // hourly, day_rate or fixed
    QString payPeriod;
    bool vatRegistered = false;
    std::optional<QString> vatNumber;
    double vatRate = 0; // percent, from the current link
    PolicyExpiry publicLiability;
    PolicyExpiry professionalIndemnity;
    PolicyExpiry otherInsurance;
    bool rightToWorkVerified = false;
    std::optional<QDateTime> rightToWorkDate;
    int assignments = 0;    // project assignments at the company
    double agreedTotal = 0; // of the agreed amounts that are set
    double actualTotal = 0;
};

// What the Subcontractor Report prints.
struct SubcontractorReportData {
    QList<SubcontractorReportRow> rows;
    double agreedTotal = 0;
    double actualTotal = 0;
};

// Every active subcontractor with a current link to the company, in the order of the Subcontractors page
// (last name, then business name), insurance judged at `now`.
SubcontractorReportData subcontractorReportData(SqliteConnection& connection, qint64 companyId,
                                                const QDateTime& now = QDateTime::currentDateTime());

} // namespace vexlow
