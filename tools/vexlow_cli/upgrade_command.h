#pragma once

#include <QStringList>
#include <iosfwd>
#include <string>

namespace vexlow::cli {

// upgrade --db FILE: brings the database to the current schema as the window does on opening it, in one
// transaction, creating the file when missing; prints {"fromVersion", "schemaVersion"}.
std::string runUpgrade(const QStringList& arguments, std::istream& input);

} // namespace vexlow::cli
