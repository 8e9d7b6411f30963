#pragma once

#include "core/database/sqlite_connection.h"
#include "core/utils/progress.h"

namespace vexlow {

// Installs and removes the fictional demo data set. What an install created is remembered in the
// app_settings row (demo_data_installed and three comma-separated id lists), so that removal deletes
// exactly those rows and leaves the user's own data alone.
class DemoDataService {
public:
    DemoDataService() = delete;

    // Stores the ten companies with their defaults, 100 employees with their employment records, five
    // subcontractors with 17 company links and 28 projects, and records their ids, in one transaction:
    // on any failure nothing is stored. Refuses with StateError while demo data is present, so that a
    // second set never hides the first from removal.
    static void install(SqliteConnection& connection, const ProgressCallback& progress = {});
    // What the first-run screen's demo choice does: installs the set, or, when it is already installed (its
    // companies perhaps all deactivated), makes every demo company active again so the set is in view. In
    // one transaction; a record whose companies were all deleted is cleared and the set installed afresh.
    static void installOrReactivate(SqliteConnection& connection, const ProgressCallback& progress = {});
    // True while an install is recorded, or while some company carries both the registration number
    // and the name of a demo company.
    static bool hasAnyDemoData(SqliteConnection& connection);
    // In one transaction: deletes the recorded companies, employees and subcontractors (without
    // recorded companies, the companies recognised as demo ones by number and name), first clearing
    // the project assignments and bonuses that would block those deletions, then clears the record.
    static void remove(SqliteConnection& connection, const ProgressCallback& progress = {});
};

} // namespace vexlow
