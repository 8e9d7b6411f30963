#pragma once

#include <QStringList>
#include <iosfwd>

namespace vexlow::cli {

// Runs one command line (without the program name) through the table of subcommands and returns the exit
// code: 0 done, 2 refused (bad usage, bad input or a rule of the engine), 1 when the output failed.
// A refusal prints one line on the error stream and nothing on the output stream. Long commands show
// their progress on the error stream when it is a terminal.
int runCommandLine(const QStringList& arguments, std::istream& input, std::ostream& output,
                   std::ostream& errors, bool errorsIsTerminal = false);

} // namespace vexlow::cli
