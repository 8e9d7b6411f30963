#pragma once

#include <QStringList>
#include <iosfwd>
#include <string>

namespace vexlow::cli {

// bundle import --db FILE --in FILE [--password-file FILE]: adds every company of the bundle (password on
// standard input) as new rows, creating the database file when missing, and prints
// {"companiesImported", "employeesImported"}.
std::string runBundleImport(const QStringList& arguments, std::istream& input);

} // namespace vexlow::cli
