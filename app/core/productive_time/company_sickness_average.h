#pragma once

#include "core/database/sqlite_connection.h"

#include <QDate>

namespace vexlow {

// The company's own record of sickness, as the default of the days a year an employee is expected to be off.
struct CompanySicknessAverage {
    double daysLost = 0; // qualifying days of confirmed sickness inside the 12 months
    int employees = 0;   // active employees with a current record at the company

    // Days lost per employee; 0 without employees.
    double daysPerEmployee() const { return employees > 0 ? daysLost / employees : 0; }
};

// Confirmed (paid) sickness of the company's active employees over the 12 months that end on `today`: the
// qualifying days of each absence that fall inside them, and the head count they are shared over.
CompanySicknessAverage companySicknessAverage(SqliteConnection& connection, qint64 companyId,
                                              const QDate& today);

} // namespace vexlow
