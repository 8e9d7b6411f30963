#pragma once

#include <QStringList>
#include <iosfwd>
#include <string>

namespace vexlow::cli {

// demo install --db FILE (creating the file when missing) and demo remove --db FILE, as the first-run
// screen and the About tab do; each prints {"demoDataPresent"} afterwards.
std::string runDemoInstall(const QStringList& arguments, std::istream& input);
std::string runDemoRemove(const QStringList& arguments, std::istream& input);

} // namespace vexlow::cli
