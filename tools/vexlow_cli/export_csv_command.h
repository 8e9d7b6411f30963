#pragma once

#include <QStringList>
#include <iosfwd>
#include <string>

namespace vexlow::cli {

// export-csv --db FILE --company ID --out FILE: the company's employee list as "Export Employees CSV"
// writes it; prints {"rows"}.
std::string runExportCsv(const QStringList& arguments, std::istream& input);

} // namespace vexlow::cli
