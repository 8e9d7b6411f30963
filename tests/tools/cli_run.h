#pragma once

#include <QStringList>
#include <string>

namespace vexlow::test {

// One run of vexlow-cli as a real process: its exit code (-1 when it crashed) and what it printed.
struct CliRun {
    int exitCode = -1;
    std::string output;
    std::string errors;
};

CliRun runCli(const QStringList& arguments, const std::string& input);

// A refusal: exit code 2, nothing on standard output and exactly "vexlow-cli: <message>" on standard error.
void expectRefusal(const CliRun& run, const std::string& message);

} // namespace vexlow::test
