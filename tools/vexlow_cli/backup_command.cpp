/*
 * Implements the backup subcommand: it requires --db and --out, points the shared database helper
 * at an existing file, writes the backup with progress from commandProgress(), and prints the
 * written path with its size on disk as one JSON line.
 */
#include "backup_command.h"

#include "cli_database.h"
#include "cli_options.h"
#include "cli_progress.h"
#include "core/data_management/database_backup.h"

#include <QFileInfo>
#include <nlohmann/json.hpp>

namespace vexlow::cli {

std::string runBackup(const QStringList& arguments, std::istream&) {
    const CommandOptions options(QStringLiteral("backup"), arguments, {"--db", "--out"});
    const QString databasePath = options.required("--db");
    const QString backupPath = options.required("--out");
    useExistingDatabase(databasePath);
    DatabaseBackup::backupTo(backupPath, commandProgress());
    // The size is read from the file after backupTo returns, so it reports what was actually
    // written rather than a figure from the database.
    return nlohmann::ordered_json{{"file", backupPath.toStdString()}, {"bytes", QFileInfo(backupPath).size()}}
               .dump() +
           "\n";
}

} // namespace vexlow::cli
