#pragma once

#include "core/database/sqlite_connection.h"

// The minimum hourly rates, kept in a table of their own beside the tables of schema version 6: a file
// that has it still opens in the previous release, which ignores it, and a file without it gains it on open.
namespace vexlow::minimum_wage_table {

// True when the file has no minimum_wage_rates table yet.
bool isMissing(SqliteConnection& connection);

// Creates the table when it is missing and gives it the published rates. Runs inside the caller's
// transaction.
void createWithPublishedRates(SqliteConnection& connection);

// Adds each published set of rates whose effective date the table does not hold yet; running it again
// adds nothing.
void seedPublishedRates(SqliteConnection& connection);

} // namespace vexlow::minimum_wage_table
