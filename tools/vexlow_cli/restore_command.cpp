#include "restore_command.h"

#include "cli_database.h"
#include "cli_options.h"
#include "cli_progress.h"
#include "core/data_management/database_restore.h"

#include <nlohmann/json.hpp>

namespace vexlow::cli {

std::string runRestore(const QStringList& arguments, std::istream&) {
    const CommandOptions options(QStringLiteral("restore"), arguments, {"--db", "--from"});
    const QString databasePath = options.required("--db");
    const QString backupPath = options.required("--from");
    // The file being replaced is checked like any other --db, so a mistyped path never overwrites
    // something that is not a Vexlow database; it is not opened, so it is not upgraded first either.
    // The restore writes into it through SQLite, so a program that has it open reads the restored data.
    useDatabaseFileUnopened(databasePath);
    const QString safetyCopy = DatabaseRestore::restoreFrom(backupPath, commandProgress());
    return nlohmann::ordered_json{{"restoredFrom", backupPath.toStdString()},
                                  {"safetyCopy", safetyCopy.toStdString()}}
               .dump() +
           "\n";
}

} // namespace vexlow::cli
