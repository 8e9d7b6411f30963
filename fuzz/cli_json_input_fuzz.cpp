// Feeds arbitrary text to the command-line tool's two JSON commands as their standard input. The first
// byte picks the command and, for calc, the --period option; the rest is the input. A refusal must be
// one of the tool's own errors, which it prints as a message.
#include "core/errors.h"
#include "vexlow_cli/calc_command.h"
#include "vexlow_cli/ssp_estimate_command.h"

#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace {

using namespace vexlow;

QStringList calcArguments(std::uint8_t selector) {
    static const char* const kPeriods[] = {nullptr, "weekly", "fortnightly", "monthly", "annual", "daily"};
    const char* period = kPeriods[(selector >> 1) % std::size(kPeriods)];
    if (!period)
        return {};
    return {QStringLiteral("--period"), QString::fromLatin1(period)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::istringstream input(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    try {
        const std::string output =
            (data[0] & 1) ? cli::runSspEstimate({}, input) : cli::runCalc(calcArguments(data[0]), input);
        // An answer is always one JSON object on one line.
        if (output.empty() || output.front() != '{' || output.back() != '\n')
            std::abort();
    } catch (const VexlowError& error) {
        if (error.message().isEmpty())
            std::abort();
    }
    return 0;
}
