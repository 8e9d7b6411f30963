#pragma once

#include "core/database/sqlite_connection.h"
#include "core/minimum_wage/minimum_wage_rates.h"

#include <QList>

// Reading and adding the sets of minimum hourly rates. Nothing is changed or removed once stored.
namespace vexlow::minimum_wage_rate_store {

// The lowest and highest hourly rate accepted for any band, in pounds.
inline constexpr double kLowestRate = 0.01;
inline constexpr double kHighestRate = 100;

// Every set entered, in the table's order. Throws DatabaseError, and ConversionError for a damaged row.
MinimumWageRateTable load(SqliteConnection& connection);

// Stores `rates` as a new set with one audit row, in one transaction, and returns its id. Throws
// InvalidArgumentError, writing nothing, for a missing date or a rate outside kLowestRate to kHighestRate.
qint64 add(SqliteConnection& connection, const MinimumWageRates& rates);

} // namespace vexlow::minimum_wage_rate_store
