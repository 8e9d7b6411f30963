#pragma once

#include "core/database/sqlite_connection.h"
#include "core/employee_import/import_plan.h"
#include "core/errors.h"
#include "core/utils/progress.h"

#include <QDateTime>
#include <atomic>

namespace vexlow {

struct ImportRunResult {
    int added = 0;
    int updated = 0;
};

// Writes a planned import in one transaction: each New and Update row through the employee save the
// wizard uses (its rows and audit rows, a new pay version when an update changes the pay terms), then the
// column choices for the company's next import. A cancel (`cancelled` set, checked before each row) or any
// failure rolls everything back and throws: CancelledError, or the failure's own error.
ImportRunResult runEmployeeImport(SqliteConnection& connection, const ImportPlan& plan,
                                  const ProgressCallback& progress = {},
                                  const std::atomic_bool* cancelled = nullptr,
                                  const QDateTime& now = QDateTime::currentDateTime());

// The error a cancelled import ends with; nothing has been written.
class ImportCancelledError : public StateError {
public:
    ImportCancelledError() : StateError(QStringLiteral("The import was cancelled; nothing was imported.")) {}
};

} // namespace vexlow
