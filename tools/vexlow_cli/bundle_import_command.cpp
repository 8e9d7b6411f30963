/*
 * Implements bundle import: it decrypts the bundle first, then opens or creates the database and
 * inserts the decrypted document, printing how many companies the preview lists and how many
 * employees the import reports.
 */
#include "bundle_import_command.h"

#include "cli_database.h"
#include "cli_options.h"
#include "cli_password.h"
#include "cli_progress.h"
#include "core/bundle/bundle_service.h"

namespace vexlow::cli {

std::string runBundleImport(const QStringList& arguments, std::istream& input) {
    const CommandOptions options(QStringLiteral("bundle import"), arguments,
                                 {"--db", "--in", "--password-file"});
    const QString databasePath = options.required("--db");
    const QString bundlePath = options.required("--in");
    const QString password = readPassword(options, input);
    // Decrypted before the database is touched, so a wrong password creates no file.
    const BundlePreview preview = BundleService::decryptBundle(bundlePath, password, commandProgress());
    // Unlike export, a missing database file is created here; an existing file is still checked to
    // be a Vexlow database before it is used.
    useDatabaseCreatingIt(databasePath);
    const int employees = BundleService::importBundle(database(), preview.document, commandProgress());
    // The company count comes from the preview, so it is the number of companies the bundle lists,
    // while the employee count is what importBundle returned.
    return nlohmann::ordered_json{{"companiesImported", preview.companies.size()},
                                  {"employeesImported", employees}}
               .dump() +
           "\n";
}

} // namespace vexlow::cli
