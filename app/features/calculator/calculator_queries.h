#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/quick_calculation.h"

#include <QList>
#include <optional>

namespace vexlow {

// The saved calculations of the quick calculator. Failures raise DatabaseError.
namespace calculator_queries {

// Inserts the calculation and returns its new id.
qint64 insertCalculation(SqliteConnection& connection, const QuickCalculation& calculation);

// The company's calculations and those kept without a company, newest first; every calculation when
// `companyId` is none.
QList<QuickCalculation> loadCalculations(SqliteConnection& connection, std::optional<qint64> companyId);

void deleteCalculation(SqliteConnection& connection, qint64 id);

} // namespace calculator_queries
} // namespace vexlow
