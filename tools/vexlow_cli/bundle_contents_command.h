#pragma once

#include <QStringList>
#include <iosfwd>
#include <string>

namespace vexlow::cli {

// bundle inspect --in FILE [--password-file FILE]: decrypts the bundle (password on standard input) and
// prints its companies with their employee, subcontractor and project counts.
std::string runBundleContents(const QStringList& arguments, std::istream& input);

} // namespace vexlow::cli
