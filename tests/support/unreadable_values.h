#pragma once

#include "core/database/sqlite_connection.h"

namespace vexlow {
class AppState;
}

namespace vexlow::test {

// The rows that writeUnreadableValues damaged.
struct DamagedRows {
    qint64 employeeId = 0;
    qint64 subcontractorId = 0;
    qint64 calculationId = 0;
};

// Values the strict readers cannot read, as only outside data brings them, written over rows of the company
// that are already there: the date of birth "not a date" for its first active employee with a current record,
// the public liability expiry "garbage" for its first active subcontractor, and text in number columns (that
// employee's overtime multiplier, and the pay rate of a saved calculation added for the company).
DamagedRows writeUnreadableValues(SqliteConnection& connection, qint64 companyId);

// The demo data in the application's database, its first company made the active one in `state` and
// damaged by writeUnreadableValues.
DamagedRows installDamagedDemoCompany(AppState& state);

} // namespace vexlow::test
