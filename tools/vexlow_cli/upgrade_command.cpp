/*
 * Opens the database named by --db, which creates or upgrades it, and prints its schema version
 * before and after as one JSON line.
 */
#include "upgrade_command.h"

#include "cli_database.h"
#include "cli_options.h"
#include "core/data_management/database_file_check.h"

#include <QFileInfo>
#include <nlohmann/json.hpp>

namespace vexlow::cli {

std::string runUpgrade(const QStringList& arguments, std::istream&) {
    const CommandOptions options(QStringLiteral("upgrade"), arguments, {"--db"});
    const QString databasePath = options.required("--db");
    useDatabaseFileUnopened(databasePath);
    // Read before opening, since opening changes the version; a missing file reports 0.
    const int fromVersion = QFileInfo::exists(databasePath) ? storedSchemaVersion(databasePath) : 0;
    database(); // opening creates or upgrades the file
    return nlohmann::ordered_json{{"fromVersion", fromVersion}, {"schemaVersion", database().userVersion()}}
               .dump() +
           "\n";
}

} // namespace vexlow::cli
