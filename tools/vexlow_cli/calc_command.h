#pragma once

#include <QStringList>
#include <iosfwd>
#include <string>

namespace vexlow::cli {

// calc [--period P]: the calculator's inputs as one JSON object in, the breakdown as one JSON object out
// (the sixteen lines in order, then totalCost and costAboveBasePay), annual or restated for the period.
std::string runCalc(const QStringList& arguments, std::istream& input);

} // namespace vexlow::cli
