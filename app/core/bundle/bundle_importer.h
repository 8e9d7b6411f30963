#pragma once

#include "core/database/sqlite_connection.h"
#include "core/utils/progress.h"

#include <nlohmann/json.hpp>

namespace vexlow {

struct BundleImportCounts {
    int companies = 0;
    int employees = 0;
    // Bonuses and project assignments left out because the employment record, employee or subcontractor
    // they point at is not part of the bundle.
    int skippedRows = 0;
};

// Adds every company entry of a bundle document as new rows with new ids, inside the caller's transaction
// (a failure throws, and the caller's rollback takes back what was added), reporting each employee to
// `progress`. Only keys that are columns of their table are read; the linking columns are
// always set from the new ids, document paths are emptied, and logos and photo paths are not taken over.
BundleImportCounts importBundleDocument(SqliteConnection& connection, const nlohmann::ordered_json& document,
                                        const ProgressCallback& progress = {});

} // namespace vexlow
