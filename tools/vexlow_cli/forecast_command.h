#pragma once

#include <QStringList>
#include <iosfwd>
#include <string>

namespace vexlow::cli {

inline constexpr const char* kForecastSynopsis =
    "forecast --db FILE --company ID [--on yyyy-MM-dd] [--raise PCT] [--minimum-wage]";

// forecast: every active employee's annual true cost today and on the date, with the difference split into
// its causes, and the company's totals per year and per month, as JSON.
std::string runForecast(const QStringList& arguments, std::istream& input);

} // namespace vexlow::cli
