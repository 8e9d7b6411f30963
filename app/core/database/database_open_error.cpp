/*
 * Turns an open-failure reason and SQLite's detail into the message the user sees. The reason,
 * path and detail are also kept so callers can choose what to offer.
 */
#include "core/database/database_open_error.h"

namespace vexlow {
namespace {

// The Busy message ignores `detail`. MigrationFailed breaks out to the final return.
QString describe(DatabaseOpenError::Reason reason, const QString& detail) {
    switch (reason) {
    case DatabaseOpenError::Reason::CannotOpen:
        return QStringLiteral("The data file cannot be opened: %1").arg(detail);
    case DatabaseOpenError::Reason::NotADatabase:
        return QStringLiteral("The data file is damaged or is not a Vexlow database: %1").arg(detail);
    case DatabaseOpenError::Reason::Busy:
        return QStringLiteral("The data file is in use by another program (vexlow-cli or a second copy of "
                              "Vexlow, say). Close it and try again.");
    case DatabaseOpenError::Reason::MigrationFailed:
        break;
    }
    return QStringLiteral("The data file could not be brought up to date for this version of Vexlow: %1")
        .arg(detail);
}

} // namespace

// The base DatabaseError carries the composed message; `detail` keeps SQLite's text unchanged for
// callers that want it.
DatabaseOpenError::DatabaseOpenError(Reason reason, const QString& path, const QString& detail)
    : DatabaseError(describe(reason, detail)), m_reason(reason), m_path(path), m_detail(detail) {}

} // namespace vexlow
