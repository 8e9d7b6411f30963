#pragma once

#include <QStringList>
#include <iosfwd>
#include <string>

namespace vexlow::cli {

// restore --db FILE --from BACKUP: replaces the data of the database with a checked backup, as the Settings
// screen's restore does (the current data is kept beside it first), also while another program has the file
// open; prints {"restoredFrom", "safetyCopy"}.
std::string runRestore(const QStringList& arguments, std::istream& input);

} // namespace vexlow::cli
