#pragma once

#include "core/database/sqlite_connection.h"
#include "core/productive_time/productive_time_settings.h"

#include <QDateTime>

// The stored versions of a company's productive-time settings.
namespace vexlow::productive_time_store {

// The version in force (the greatest effective date, the newest row on a tie), or the defaults for the
// company when it has never saved one.
ProductiveTimeSettings inForce(SqliteConnection& connection, qint64 companyId);

// Stores `settings` as a new version of its company effective at `effective`, with one audit row, in one
// transaction; an earlier version is never changed. Stores nothing and returns false when the values equal
// those in force. Throws InvalidArgumentError with the settings' problem when they cannot be stored.
bool save(SqliteConnection& connection, const ProductiveTimeSettings& settings, const QDateTime& effective);

} // namespace vexlow::productive_time_store
