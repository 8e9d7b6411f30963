/*
 * Runs demo install and demo remove against the --db file. Afterwards each prints, as one JSON
 * line, whether the database holds any demo data.
 */
#include "demo_command.h"

#include "cli_database.h"
#include "cli_options.h"
#include "cli_progress.h"
#include "core/demo_data/demo_data_service.h"

#include <nlohmann/json.hpp>

namespace vexlow::cli {
namespace {

std::string demoState() {
    // The state is queried from the database after the change.
    return nlohmann::ordered_json{{"demoDataPresent", DemoDataService::hasAnyDemoData(database())}}.dump() +
           "\n";
}

} // namespace

std::string runDemoInstall(const QStringList& arguments, std::istream&) {
    const CommandOptions options(QStringLiteral("demo install"), arguments, {"--db"});
    // Install may create the file. Remove needs an existing one, so a mistyped path is not created
    // just to remove nothing.
    useDatabaseCreatingIt(options.required("--db"));
    DemoDataService::install(database(), commandProgress());
    return demoState();
}

std::string runDemoRemove(const QStringList& arguments, std::istream&) {
    const CommandOptions options(QStringLiteral("demo remove"), arguments, {"--db"});
    useExistingDatabase(options.required("--db"));
    DemoDataService::remove(database(), commandProgress());
    return demoState();
}

} // namespace vexlow::cli
