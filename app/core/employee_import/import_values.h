#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace vexlow {

// A value read from a cell, or why it cannot be: `problem` is a short phrase for the row's reason
// ("is not a date"), empty when the value was read.
template <typename T> struct CellValue {
    std::optional<T> value;
    QString problem;
};

namespace import_values {

// "dd/MM/yyyy", "d/M/yy" (also with "-" or "."), "yyyy-MM-dd" with or without a time, and spreadsheet
// serial numbers in the sheet's date system. Day first always: 03/04/2026 is 3 April. A two-digit year
// is this century's unless that lies more than ten years ahead.
CellValue<QDate> date(const QString& text, bool date1904, const QDate& today);

// An amount with or without "£", spaces and thousands separators; negative amounts are refused.
CellValue<double> amount(const QString& text);

// The NI number in its stored form (upper case, no spaces): two letters, six digits, a letter A to D,
// without the prefixes HMRC never issues.
CellValue<QString> niNumber(const QString& text);

// A pay type code from the words payroll packages use ("Salaried", "Hourly", "Day rate").
CellValue<QString> payType(const QString& text);
// A pay period code ("Weekly", "Fortnightly", "Monthly", "Annual"/"Yearly").
CellValue<QString> payPeriod(const QString& text);

} // namespace import_values
} // namespace vexlow
