#pragma once

#include <QStringList>
#include <iosfwd>
#include <string>

namespace vexlow::cli {

// bundle export --db FILE --companies ID,... --out FILE [--password-file FILE]: writes the companies to an
// encrypted bundle (password on standard input) and prints what it holds, as bundle inspect does.
std::string runBundleExport(const QStringList& arguments, std::istream& input);

} // namespace vexlow::cli
