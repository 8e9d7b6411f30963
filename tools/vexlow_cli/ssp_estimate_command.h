#pragma once

#include <QStringList>
#include <iosfwd>
#include <string>

namespace vexlow::cli {

// ssp-estimate: {"start", "end", "weekdays", "sspDates", "earnings"} in (dates "YYYY-MM-DD", weekdays
// 1 = Monday ... 7 = Sunday, earnings optional), {"amount": ...} out, by the sickness rules.
std::string runSspEstimate(const QStringList& arguments, std::istream& input);

} // namespace vexlow::cli
