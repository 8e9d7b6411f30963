/*
 * Exports one company's employees to a CSV file and prints the number of rows the export reports,
 * as JSON.
 */
#include "export_csv_command.h"

#include "cli_database.h"
#include "cli_options.h"
#include "core/data_management/employee_csv_export.h"

#include <nlohmann/json.hpp>

namespace vexlow::cli {

std::string runExportCsv(const QStringList& arguments, std::istream&) {
    const CommandOptions options(QStringLiteral("export-csv"), arguments, {"--db", "--company", "--out"});
    const QString databasePath = options.required("--db");
    const QString company = options.required("--company");
    const QString csvPath = options.required("--out");
    // All three options are read before the database is opened, so a missing option fails without
    // touching any file.
    useExistingDatabase(databasePath);
    const int rows = EmployeeCsvExport::exportTo(database(), existingCompanyId(company), csvPath);
    return nlohmann::ordered_json{{"rows", rows}}.dump() + "\n";
}

} // namespace vexlow::cli
