#pragma once

#include "core/database/sqlite_connection.h"
#include "core/employment/statutory_redundancy.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// Printed in place of the figures of an employee whose date of birth or start date is not known.
inline constexpr const char* kNotEnoughDataFlag = "not enough data";

// One employee's statutory exit costs on the report date.
struct RedundancyReportRow {
    qint64 employeeId = 0;
    QString name; // Employee::displayName
    QString jobTitle;
    std::optional<QDate> dateOfBirth;
    std::optional<QDate> serviceStart; // the earliest start date of the employee's records at the company
    double annualBasePay = 0;          // of the current record, as the cost engine works it out
    std::optional<RedundancyFigures> figures; // none: not enough data

    bool hasEnoughData() const { return figures.has_value(); }
};

// What the Redundancy Cost Report prints; the totals are over the rows with figures.
struct RedundancyReportData {
    QDate reportDate;
    double weeklyPayLimit = 0;
    QList<RedundancyReportRow> rows;
    double redundancyPayTotal = 0;
    double noticePayTotal = 0;
    int notEnoughDataCount = 0;

    double total() const { return redundancyPayTotal + noticePayTotal; }
};

// With an employee: that employee alone, none unless they have a current record at the company. Without:
// every active employee with a current record at the company, by last name, then first name. Raises
// InvalidArgumentError for a report date that no statutory weekly limit covers.
std::optional<RedundancyReportData> redundancyReportData(SqliteConnection& connection, qint64 companyId,
                                                         const std::optional<qint64>& employeeId,
                                                         const QDate& reportDate = QDate::currentDate());

} // namespace vexlow
