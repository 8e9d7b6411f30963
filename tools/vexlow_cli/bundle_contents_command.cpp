/*
 * Implements bundle inspect: it reads the bundle path and password, decrypts the bundle without
 * opening any database, and prints the per-company summary as one JSON line.
 */
#include "bundle_contents_command.h"

#include "cli_bundle_summary.h"
#include "cli_options.h"
#include "cli_password.h"
#include "cli_progress.h"
#include "core/bundle/bundle_service.h"

namespace vexlow::cli {

std::string runBundleContents(const QStringList& arguments, std::istream& input) {
    const CommandOptions options(QStringLiteral("bundle inspect"), arguments, {"--in", "--password-file"});
    const QString bundlePath = options.required("--in");
    // The password comes from the first line of the --password-file file when that option is
    // given, otherwise from standard input.
    const QString password = readPassword(options, input);
    return bundleSummary(BundleService::decryptBundle(bundlePath, password, commandProgress())).dump() + "\n";
}

} // namespace vexlow::cli
