// vexlow-cli: the cost engine from the command line, reading JSON on standard input.
#include "cli_commands.h"

#include <QString>
#include <QStringList>
#include <iostream>

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return vexlow::cli::runCommandLine(arguments, std::cin, std::cout, std::cerr);
}
