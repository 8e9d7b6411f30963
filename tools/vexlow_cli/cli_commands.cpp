/*
 * Dispatches one command line to a subcommand held in a fixed table and turns the outcome into an
 * exit code. runCommandLine sets up the progress printer and calls dispatch, which answers a help
 * flag anywhere in the arguments with usage text built from the table; otherwise findCommand
 * matches the first one or two words to a table entry, whose run function gets the remaining
 * arguments and standard input. Any exception is caught and reported as one line on the error
 * stream. The result is written only after the command returns, so a refused command prints
 * nothing on standard output.
 */
#include "cli_commands.h"

#include "backup_command.h"
#include "bundle_contents_command.h"
#include "bundle_export_command.h"
#include "bundle_import_command.h"
#include "calc_command.h"
#include "cli_progress.h"
#include "cli_text.h"
#include "core/errors.h"
#include "demo_command.h"
#include "export_csv_command.h"
#include "forecast_command.h"
#include "import_command.h"
#include "job_cost_command.h"
#include "minimum_wage_command.h"
#include "period_cost_command.h"
#include "personal_data_command.h"
#include "report_command.h"
#include "restore_command.h"
#include "ssp_estimate_command.h"
#include "upgrade_command.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace vexlow::cli {
namespace {

// A subcommand takes the arguments after its name (and verb, for the commands that have several) and
// standard input, and returns what it prints on standard output; it refuses by throwing a VexlowError,
// so nothing is printed then.
struct Command {
    // First word on the command line; several entries share one name when the command has verbs,
    // as bundle and demo do.
    const char* name;
    // An entry with a null verb matches its name alone, and every argument after the name is
    // passed to its run function.
    const char* verb; // second word of the command, or nullptr
    // Printed as it stands in the usage text; some synopses are constants declared in the command
    // headers.
    const char* synopsis;
    // Lines after the first start with six spaces so they align under the indent that usage() puts
    // before the first line.
    const char* summary;
    // Receives the arguments after the name and verb; what it returns is written to the output
    // only when it returns without throwing.
    std::string (*run)(const QStringList& arguments, std::istream& input);
};

// Returned for every caught exception, whether a VexlowError or any other std::exception.
constexpr int kExitRefused = 2;
// Returned when the command succeeded but the output stream failed while the result was written or
// flushed.
constexpr int kExitOutputFailed = 1;

// Entries appear in the help listing in this order, and findCommand takes the first entry that
// fits, so an entry with a null verb must not come before entries of the same name that have
// verbs.
constexpr std::array kCommands = {
    Command{"calc", nullptr, "calc [--period weekly|fortnightly|monthly|annual]",
            "Reads the calculator inputs as one JSON object on standard input and prints the cost\n"
            "      breakdown as JSON: annual amounts, or amounts per period with --period.",
            &runCalc},
    Command{"ssp-estimate", nullptr, "ssp-estimate",
            "Reads {\"start\", \"end\", \"weekdays\", \"sspDates\", \"earnings\"} on standard input (dates\n"
            "      \"YYYY-MM-DD\", weekdays 1 = Monday to 7 = Sunday, earnings optional) and prints the\n"
            "      SSP estimate as {\"amount\": ...}.",
            &runSspEstimate},
    Command{"period-cost", nullptr,
            "period-cost --db FILE --company ID --employee ID [--from yyyy-MM-dd] [--to yyyy-MM-dd]",
            "Prints the employee's cost at the company over the period as JSON: one band per pay\n"
            "      version in force with its days and breakdown, then the days and the summed breakdown.\n"
            "      The period runs from 1 January 2000 and up to now unless --from and --to are given;\n"
            "      the company's defaults in force supply the rates.",
            &runPeriodCost},
    Command{"job-cost", nullptr, kJobCostSynopsis,
            "Prints, as JSON, what each candidate costs the company for the work, cheapest first: an\n"
            "      employee (or a job title's employees together) at the cost per productive hour, a\n"
            "      subcontractor at the current link's terms with expenses, and VAT unless it is\n"
            "      reclaimed (the company's remembered choice unless --vat-reclaimed is given); then the\n"
            "      break-even hours a year of each employee and subcontractor of the same trade. Days are\n"
            "      turned into hours at the company's hours per day; the work starts today unless --start.",
            &runJobCost},
    Command{
        "minimum-wage", nullptr, "minimum-wage --db FILE --company ID [--on yyyy-MM-dd]",
        "Prints the company's active staff checked against the minimum wage as JSON: each one's\n"
        "      hourly pay, band, rate, margin and outcome on the day (today unless --on is given) and at\n"
        "      their next change (the next rate change, or a birthday or the end of an apprenticeship's\n"
        "      first year that moves them into a higher band before it).",
        &runMinimumWage},
    Command{"forecast", nullptr, kForecastSynopsis,
            "Prints, as JSON, every active employee's annual true cost today (as the screens show it)\n"
            "      and on the date (the next 6 April unless --on is given), with the difference split\n"
            "      into its causes: the SSP of this tax year, the statutory rates in force on the date,\n"
            "      ages (NI reliefs ending, a higher minimum wage band), pay versions already entered,\n"
            "      the pay rise of --raise (percent, for everyone) and, with --minimum-wage, the uplift\n"
            "      to the minimum wage on the date; then the totals per year and per month, in pounds to\n"
            "      the penny that add up.",
            &runForecast},
    Command{"report", nullptr, kReportSynopsis,
            "Writes one of the Reports page's documents for the company to FILE.pdf, under its\n"
            "      defaults in force, and prints the path. Kinds: employee-cost (--employee, dates),\n"
            "      team-cost (dates), project-labour (--project, dates), subcontractors,\n"
            "      company-overview (dates), rate-history, redundancy (--employee), quick-calculation\n"
            "      (--calculation), employee-list, company-list, unassigned-employees, charge-out-rates,\n"
            "      minimum-wage-check. employee-list and team-cost are written as an Excel workbook when\n"
            "      FILE ends in .xlsx.",
            &runReport},
    Command{"bundle", "export",
            "bundle export --db FILE --companies ID,... --out FILE [--password-file FILE]",
            "Writes the companies with all their linked data to an encrypted .vxbundle file and prints\n"
            "      what it holds, as bundle inspect does.",
            &runBundleExport},
    Command{"bundle", "inspect", "bundle inspect --in FILE [--password-file FILE]",
            "Decrypts a bundle and prints its companies with their employee, subcontractor and\n"
            "      project counts as JSON.",
            &runBundleContents},
    Command{"bundle", "import", "bundle import --db FILE --in FILE [--password-file FILE]",
            "Adds every company of a bundle as new entries (creating the database file when missing)\n"
            "      and prints the numbers of companies and employees imported.",
            &runBundleImport},
    Command{"backup", nullptr, "backup --db FILE --out FILE",
            "Writes a consistent copy of the database to FILE and prints its size.", &runBackup},
    Command{"restore", nullptr, "restore --db FILE --from BACKUP",
            "Replaces the data of the database with a checked backup, keeping the current data beside\n"
            "      it as FILE.before-restore-<time>, and prints both paths. Programs that have the file\n"
            "      open see the restored data; one that keeps it locked makes the restore refuse.",
            &runRestore},
    Command{"upgrade", nullptr, "upgrade --db FILE",
            "Brings the database to the current schema (creating the file when missing) and prints\n"
            "      the version it had and the version it has now.",
            &runUpgrade},
    Command{"export-csv", nullptr, "export-csv --db FILE --company ID --out FILE",
            "Writes the company's active employees as CSV and prints the number of rows.", &runExportCsv},
    Command{"import", "employees", kImportSynopsis,
            "Imports employees into the company from a CSV file or an Excel workbook (.xlsx), columns\n"
            "      matched by their headers, in one transaction; prints each row's outcome (new, update,\n"
            "      unchanged, skip, error and why) as JSON. Known people are skipped unless\n"
            "      --update-existing; a pay change starts on --pay-from (today). --dry-run writes nothing.",
            &runImportEmployees},
    Command{"personal-data", nullptr, kPersonalDataSynopsis,
            "Writes everything the database stores about one person, across every company, into a new\n"
            "      folder inside FOLDER: the Personal Data Report as PDF and as JSON, with copies of their\n"
            "      stored documents and photo, readable by their owner only; prints the folder.",
            &runPersonalData},
    Command{
        "erase-personal-data", nullptr, kErasePersonalDataSynopsis,
        "Erases a former employee's (or an inactive sole trader's or partnership's) personal data,\n"
        "      keeping pay versions, sickness dates and SSP amounts and every cost figure; removes their\n"
        "      stored files and compacts the database file. Refuses someone still working, a limited\n"
        "      company, and anyone within the retention period unless --before-retention-end. Backups\n"
        "      and bundles made earlier still hold the data.",
        &runErasePersonalData},
    Command{"demo", "install", "demo install --db FILE",
            "Installs the demo data set (creating the database file when missing).", &runDemoInstall},
    Command{"demo", "remove", "demo remove --db FILE", "Removes the demo data set again.", &runDemoRemove},
};

// Exact match only; a form such as --help=yes is not treated as help.
bool isHelp(const QString& argument) {
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

// Builds the help from the table, one synopsis line and its indented summary per entry in table
// order, then the password note and the options line.
std::string usage() {
    std::string text = "Usage: vexlow-cli <command> [options]\n\nCommands:\n";
    for (const Command& command : kCommands)
        text += std::string("  ") + command.synopsis + "\n      " + command.summary + "\n";
    text += "\nBundle passwords are read from the first line of standard input, or of the file given with\n"
            "--password-file; never from the command line.\n";
    text += "\nOptions:\n  -h, --help  Show this help and exit.\n";
    return text;
}

// Number of leading arguments that name the command and are stripped before its run function sees
// the rest: one for a plain name, two when the entry has a verb.
int wordCount(const Command& command) {
    return command.verb ? 2 : 1;
}

// Matches the first argument to an entry's name and, for entries with a verb, the second argument
// to that verb. When the name exists only with verbs, the error tells a missing verb from an
// unknown one; otherwise the word is reported as an unknown option if it starts with a dash, else
// as an unknown command. Example: "bundle" alone sets hasVerbs on each of the three bundle entries
// and ends in "missing subcommand for bundle", while "bundle list" ends in "unknown subcommand".
const Command& findCommand(const QStringList& arguments) {
    const QString& name = arguments.first();
    // QStringList::value returns an empty string past the end, so a lone command name leaves verb
    // empty instead of reading out of range.
    const QString verb = arguments.value(1);
    bool hasVerbs = false;
    for (const Command& command : kCommands) {
        if (name != QLatin1String(command.name))
            continue;
        if (!command.verb || verb == QLatin1String(command.verb))
            return command;
        // Records that the name exists under some other verb, so the errors below can say the
        // subcommand is wrong rather than the command.
        hasVerbs = true;
    }
    // An explicitly empty second argument is reported the same way as a missing one.
    if (hasVerbs && verb.isEmpty())
        throw InvalidArgumentError(
            QStringLiteral("missing subcommand for %1 (see vexlow-cli --help)").arg(name));
    if (hasVerbs)
        throw InvalidArgumentError(QStringLiteral("unknown subcommand %1 for %2").arg(quoted(verb), name));
    // An option placed before the command name, such as --db first, ends here because no entry's
    // name starts with a dash.
    if (name.startsWith(QLatin1Char('-')))
        throw InvalidArgumentError(QStringLiteral("unknown option %1").arg(quoted(name)));
    throw InvalidArgumentError(QStringLiteral("unknown command %1").arg(quoted(name)));
}

std::string dispatch(const QStringList& arguments, std::istream& input) {
    // findCommand reads arguments.first(), so the empty list must be refused before it is called.
    if (arguments.isEmpty())
        throw InvalidArgumentError(QStringLiteral("missing command (see vexlow-cli --help)"));
    // A help flag anywhere wins over running a command, so "calc --help" prints the usage instead
    // of waiting for input on standard input.
    if (std::any_of(arguments.begin(), arguments.end(), isHelp))
        return usage();
    const Command& command = findCommand(arguments);
    // mid drops the name and the verb, so each run function sees only its own options.
    return command.run(arguments.mid(wordCount(command)), input);
}

} // namespace

// Returns 0 on success, 2 when anything thrown is caught, and 1 when writing the result fails;
// each failure writes one line prefixed with "vexlow-cli: " to the error stream.
int runCommandLine(const QStringList& arguments, std::istream& input, std::ostream& output,
                   std::ostream& errors, bool errorsIsTerminal) {
    // Declared outside the try so the result survives the destruction of the progress printer at
    // the end of the try block.
    std::string result;
    try {
        // Gone, and its line wiped, before the result or a refusal is printed.
        const ProgressPrinter progress(errors, errorsIsTerminal);
        result = dispatch(arguments, input);
    } catch (const VexlowError& error) {
        // Only the error stream receives anything on this path; the partial or empty result is
        // never written to output.
        errors << "vexlow-cli: " << error.message().toStdString() << '\n';
        return kExitRefused;
    } catch (const std::exception& error) {
        // Anything else the libraries throw (out of memory, a filesystem error) is still a refusal.
        errors << "vexlow-cli: " << error.what() << '\n';
        return kExitRefused;
    }
    // Flushing makes a failed write show up in the stream state tested on the next line.
    output << result << std::flush;
    // A stream that failed during the write or the flush gives its own exit code, separate from a
    // refused command.
    if (!output) {
        errors << "vexlow-cli: could not write to standard output\n";
        return kExitOutputFailed;
    }
    return 0;
}

} // namespace vexlow::cli
