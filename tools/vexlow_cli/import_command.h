#pragma once

#include <QStringList>
#include <iosfwd>
#include <string>

namespace vexlow::cli {

// "import employees --db FILE --company ID --in FILE [--sheet NAME] [--update-existing] [--dry-run]":
// reads a CSV file or an Excel workbook, maps its columns by their headers (and the company's remembered
// choices), and imports the good rows in one transaction; prints every row's outcome as JSON. A file it
// cannot read, or a sheet missing a required column, is refused with the reason.
std::string runImportEmployees(const QStringList& arguments, std::istream& input);

inline constexpr char kImportSynopsis[] =
    "import employees --db FILE --company ID --in FILE [--sheet NAME] [--update-existing] [--dry-run] "
    "[--pay-from yyyy-MM-dd]";

} // namespace vexlow::cli
