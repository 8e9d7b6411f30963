#pragma once

#include <QStringList>
#include <iosfwd>
#include <string>

namespace vexlow::cli {

inline constexpr char kJobCostSynopsis[] =
    "job-cost --db FILE --company ID (--hours N | --days N) [--employee ID]... [--job-title TITLE]...\n"
    "      [--subcontractor ID]... [--start yyyy-MM-dd] [--vat-reclaimed yes|no]";

// job-cost: what each candidate costs for the work, cheapest first, with the break-even of each employee and
// subcontractor of the same trade, as one JSON object.
std::string runJobCost(const QStringList& arguments, std::istream& input);

} // namespace vexlow::cli
