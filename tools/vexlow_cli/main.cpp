// vexlow-cli: the cost engine from the command line, reading JSON on standard input.
#include "cli_commands.h"
#include "core/utils/local_time_zone.h"

#include <QString>
#include <QStringList>
#include <cstdio>
#include <iostream>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

bool standardErrorIsTerminal() {
#ifdef Q_OS_WIN
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(fileno(stderr)) != 0;
#endif
}

} // namespace

int main(int argc, char** argv) {
    vexlow::readLocalTimeZoneOnce();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return vexlow::cli::runCommandLine(arguments, std::cin, std::cout, std::cerr, standardErrorIsTerminal());
}
