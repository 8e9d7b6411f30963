#pragma once

#include <QStringList>
#include <iosfwd>
#include <string>

namespace vexlow::cli {

// backup --db FILE --out FILE: a consistent copy of the database, as "Back Up Now" writes it; prints
// {"file", "bytes"}.
std::string runBackup(const QStringList& arguments, std::istream& input);

} // namespace vexlow::cli
