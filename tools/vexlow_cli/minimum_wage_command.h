#pragma once

#include <QStringList>
#include <iosfwd>
#include <string>

namespace vexlow::cli {

// minimum-wage: the company's active staff checked against the minimum wage on a day (today unless --on
// is given) and at each one's next change, as JSON.
std::string runMinimumWage(const QStringList& arguments, std::istream& input);

} // namespace vexlow::cli
