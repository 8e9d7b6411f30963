/*
 * Imports employees from a spreadsheet into a company. It reads the file, maps columns from the
 * header and the company's remembered mapping, and plans an outcome for each row. The plan is
 * carried out unless --dry-run is given. The printed JSON gives the count of each outcome and each
 * row's outcome with its reason.
 */
#include "import_command.h"

#include "cli_database.h"
#include "cli_options.h"
#include "core/employee_import/employee_import_service.h"
#include "core/employee_import/import_mapping_store.h"
#include "core/spreadsheet/spreadsheet_file.h"

#include <nlohmann/json.hpp>

namespace vexlow::cli {
namespace {

nlohmann::ordered_json rowJson(const ImportRowPlan& row) {
    nlohmann::ordered_json json{{"row", row.rowNumber},
                                {"outcome", outcomeKey(row.outcome).toStdString()},
                                {"name", row.name.toStdString()}};
    // "reason" appears only for rows that have one.
    if (!row.reason.isEmpty())
        json["reason"] = row.reason.toStdString();
    return json;
}

nlohmann::ordered_json countsJson(const ImportPlan& plan) {
    nlohmann::ordered_json counts;
    // All five outcomes are listed, so an outcome with no rows still appears with a count of 0.
    for (ImportOutcome outcome : {ImportOutcome::New, ImportOutcome::Update, ImportOutcome::Unchanged,
                                  ImportOutcome::Skip, ImportOutcome::Error})
        counts[outcomeKey(outcome).toStdString()] = plan.count(outcome);
    return counts;
}

} // namespace

std::string runImportEmployees(const QStringList& arguments, std::istream&) {
    QStringList rest = arguments;
    // Both flags are taken out before parsing, because CommandOptions expects every option to have
    // a value.
    const bool updateExisting = takeFlag(rest, "--update-existing");
    const bool dryRun = takeFlag(rest, "--dry-run");
    const CommandOptions options(QStringLiteral("import employees"), rest,
                                 {"--db", "--company", "--in", "--sheet", "--pay-from"});
    const QString databasePath = options.required("--db");
    const QString company = options.required("--company");
    SpreadsheetSource source;
    source.path = options.required("--in");
    source.sheet = options.value("--sheet").value_or(QString());
    useExistingDatabase(databasePath);
    const qint64 companyId = existingCompanyId(company);
    const SpreadsheetContent content = readSpreadsheet(source);

    ImportSettings settings;
    settings.mapping = ColumnMapping::fromHeaders(content.table.header,
                                                  import_mapping_store::remembered(database(), companyId));
    settings.updateExisting = updateExisting;
    // Without --pay-from, pay changes take effect from settings.today.
    settings.payChangeFrom = options.date("--pay-from").value_or(settings.today);
    // The plan is built in both modes, so a dry run reports exactly what a real run would do.
    const ImportPlan plan = planEmployeeImport(database(), companyId, content.table, settings);
    if (!dryRun)
        runEmployeeImport(database(), plan);

    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const ImportRowPlan& row : plan.rows)
        rows.push_back(rowJson(row));
    // "imported" is false on a dry run. Unlike forecast, the output is indented by two spaces.
    return nlohmann::ordered_json{{"imported", !dryRun}, {"counts", countsJson(plan)}, {"rows", rows}}.dump(
               2) +
           "\n";
}

} // namespace vexlow::cli
