#pragma once

#include <QStringList>
#include <iosfwd>
#include <string>

namespace vexlow::cli {

// period-cost: an employee's cost at a company over a period, one band per pay version in force, under
// the company's defaults in force; from 1 January 2000 and up to now unless --from and --to are given.
std::string runPeriodCost(const QStringList& arguments, std::istream& input);

} // namespace vexlow::cli
