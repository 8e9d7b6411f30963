#pragma once

#include "core/database/sqlite_connection.h"

#include <optional>

namespace vexlow {

// The records that can be set aside (made inactive) and taken back (made active again) by hand. An
// inactive record keeps its history but is offered for nothing new and raises no alert.
enum class ActiveFlagOwner { Project, Subcontractor };

// Sets the record's is_active and writes its audit row, "deactivated" or "reactivated", both or neither;
// nothing when the record is already so. Throws StateError when there is no such record.
void setActive(SqliteConnection& connection, ActiveFlagOwner owner, qint64 id,
               const std::optional<qint64>& companyId, bool active);

} // namespace vexlow
