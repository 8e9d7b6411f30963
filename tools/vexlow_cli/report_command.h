#pragma once

#include <QStringList>
#include <iosfwd>
#include <string>

namespace vexlow::cli {

// "report <kind> --db FILE --company ID [...] --out FILE.pdf": one of the Reports page's documents for
// the company, under its defaults in force, written to FILE; prints the file's path. The employee list
// and the team cost are written as Excel workbooks when FILE ends in ".xlsx".
std::string runReport(const QStringList& arguments, std::istream& input);

// How the report command is called, for the help text and its refusals.
inline constexpr char kReportSynopsis[] =
    "report <kind> --db FILE --company ID [--employee ID] [--project ID] [--calculation ID] "
    "[--from yyyy-MM-dd] [--to yyyy-MM-dd] --out FILE.pdf|FILE.xlsx";

} // namespace vexlow::cli
