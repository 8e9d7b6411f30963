#include "command_line.h"

#include <QByteArray>
#include <QString>

namespace vexlow::host {
namespace {

bool isValidUtf8(const std::string& bytes) {
    // Invalid sequences decode to replacement characters, so they do not survive the round trip.
    const QByteArray original(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QString::fromUtf8(original).toUtf8() == original;
}

} // namespace

std::vector<std::string> applicationArguments(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i] ? argv[i] : "";
        arguments.push_back(isValidUtf8(argument) ? argument : std::string());
    }
    return arguments;
}

} // namespace vexlow::host
