#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace vexlow::bench {

// A company of `employees` people, each with three pay versions (2023, 2024 and the current one from
// 2025-01-01), two current bonus lines on the current version, and two sickness records in the tax year
// 2025/26: an unpaid estimate without exact days and a confirmed payment on exact SSP days.
inline constexpr qint64 kLargeCompanyId = 1;
// The moment the figures are taken at: inside the tax year of the sickness records.
inline const QDateTime kLargeCompanyNow(QDate(2025, 9, 1), QTime(12, 0));

// Creates the file at `path` with the schema and the company in it.
void writeLargeCompany(const QString& path, int employees);

} // namespace vexlow::bench
