#pragma once

#include <string>
#include <vector>

namespace vexlow::host {

// The arguments handed to the application: the program path dropped, each argument as UTF-8;
// an argument that is not valid UTF-8 becomes empty.
std::vector<std::string> applicationArguments(int argc, const char* const* argv);

} // namespace vexlow::host
