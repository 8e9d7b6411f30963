#pragma once

#include "cli_options.h"

#include <QString>
#include <iosfwd>

namespace vexlow::cli {

// A bundle password: the first line of the file named by --password-file when given, else of standard
// input, without its line end; never an argument, which other users could read. "Password is required."
// when it is empty.
QString readPassword(const CommandOptions& options, std::istream& input);
// The same for a new bundle, which also needs the export dialog's minimum length.
QString readNewPassword(const CommandOptions& options, std::istream& input);

} // namespace vexlow::cli
