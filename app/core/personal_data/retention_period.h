#pragma once

#include "core/database/sqlite_connection.h"

// How many years after leaving a former employee's personal data is kept, as set in App Settings.
namespace vexlow::retention_period {

inline constexpr int kDefaultYears = 6;
inline constexpr int kMinimumYears = 1;
inline constexpr int kMaximumYears = 100;

// The stored period; the default when none has been set.
int years(SqliteConnection& connection);

// Stores the period. Throws InvalidArgumentError outside kMinimumYears..kMaximumYears, DatabaseError when
// the write fails.
void setYears(SqliteConnection& connection, int years);

} // namespace vexlow::retention_period
