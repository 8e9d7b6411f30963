#include "cli_commands.h"

#include "calc_command.h"
#include "cli_text.h"
#include "ssp_estimate_command.h"
#include "core/errors.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace vexlow::cli {
namespace {

// A subcommand takes the arguments after its name and standard input, and returns what it prints on
// standard output; it refuses by throwing a VexlowError, so nothing is printed then.
struct Command {
    const char* name;
    const char* synopsis;
    const char* summary;
    std::string (*run)(const QStringList& arguments, std::istream& input);
};

constexpr int kExitRefused = 2;
constexpr int kExitOutputFailed = 1;

constexpr std::array kCommands = {
    Command{"calc", "calc [--period weekly|fortnightly|monthly|annual]",
            "Reads the calculator inputs as one JSON object on standard input and prints the cost\n"
            "      breakdown as JSON: annual amounts, or amounts per period with --period.",
            &runCalc},
    Command{"ssp-estimate", "ssp-estimate",
            "Reads {\"start\", \"end\", \"weekdays\", \"sspDates\", \"earnings\"} on standard input (dates\n"
            "      \"YYYY-MM-DD\", weekdays 1 = Monday to 7 = Sunday, earnings optional) and prints the\n"
            "      SSP estimate as {\"amount\": ...}.",
            &runSspEstimate},
};

bool isHelp(const QString& argument) {
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

std::string usage() {
    std::string text = "Usage: vexlow-cli <command> [options]\n\nCommands:\n";
    for (const Command& command : kCommands)
        text += std::string("  ") + command.synopsis + "\n      " + command.summary + "\n";
    text += "\nOptions:\n  -h, --help  Show this help and exit.\n";
    return text;
}

const Command& findCommand(const QString& name) {
    for (const Command& command : kCommands)
        if (name == QLatin1String(command.name))
            return command;
    if (name.startsWith(QLatin1Char('-')))
        throw InvalidArgumentError(QStringLiteral("unknown option %1").arg(quoted(name)));
    throw InvalidArgumentError(QStringLiteral("unknown command %1").arg(quoted(name)));
}

std::string dispatch(const QStringList& arguments, std::istream& input) {
    if (arguments.isEmpty())
        throw InvalidArgumentError(QStringLiteral("missing command (see vexlow-cli --help)"));
    if (isHelp(arguments.first()))
        return usage();
    const Command& command = findCommand(arguments.first());
    const QStringList commandArguments = arguments.mid(1);
    if (std::any_of(commandArguments.begin(), commandArguments.end(), isHelp))
        return usage();
    return command.run(commandArguments, input);
}

} // namespace

int runCommandLine(const QStringList& arguments, std::istream& input, std::ostream& output,
                   std::ostream& errors) {
    std::string result;
    try {
        result = dispatch(arguments, input);
    } catch (const VexlowError& error) {
        errors << "vexlow-cli: " << error.message().toStdString() << '\n';
        return kExitRefused;
    }
    output << result << std::flush;
    if (!output) {
        errors << "vexlow-cli: could not write to standard output\n";
        return kExitOutputFailed;
    }
    return 0;
}

} // namespace vexlow::cli
