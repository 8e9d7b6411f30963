/*
 * Implements bundle export: it checks the options, confirms the database file exists, gathers the
 * listed companies into one JSON document, encrypts that document to the output path, and prints a
 * summary built from the same in-memory document rather than by reading the file back.
 */
#include "bundle_export_command.h"

#include "cli_bundle_summary.h"
#include "cli_database.h"
#include "cli_options.h"
#include "cli_password.h"
#include "cli_progress.h"
#include "core/bundle/bundle_service.h"

namespace vexlow::cli {

std::string runBundleExport(const QStringList& arguments, std::istream& input) {
    const CommandOptions options(QStringLiteral("bundle export"), arguments,
                                 {"--db", "--companies", "--out", "--password-file"});
    const QString databasePath = options.required("--db");
    const QString companies = options.required("--companies");
    const QString bundlePath = options.required("--out");
    // The password is read before the database is opened, so a password failure ends the command
    // without selecting or opening any database file.
    const QString password = readNewPassword(options, input);
    useExistingDatabase(databasePath);
    // existingCompanyIds refuses an id that is not a positive integer, has no row in companies, or
    // is listed twice, all before anything is gathered.
    const nlohmann::ordered_json document =
        BundleService::gatherExport(database(), existingCompanyIds(companies));
    BundleService::writeBundle(document, bundlePath, password, commandProgress());
    return bundleSummary(makeBundlePreview(document)).dump() + "\n";
}

} // namespace vexlow::cli
