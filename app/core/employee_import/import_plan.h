#pragma once

#include "core/database/sqlite_connection.h"
#include "core/employee_import/column_mapping.h"
#include "core/employment/employee_save_service.h"
#include "core/spreadsheet/sheet_table.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// What the import does with a row: add a new person, update a known one, leave a known one as it is
// (unchanged, or skipped when updates are not wanted), or nothing because the row is in error.
enum class ImportOutcome { New, Update, Unchanged, Skip, Error };

struct ImportSettings {
    ColumnMapping mapping;
    // A row for someone already at the company updates them; otherwise it is skipped.
    bool updateExisting = false;
    // When an update changes the pay terms, the new pay version starts on this day.
    QDate payChangeFrom = QDate::currentDate();
    QDate today = QDate::currentDate();
};

// One row of the sheet and what the import will do with it.
struct ImportRowPlan {
    int rowNumber = 0;
    QString name;
    ImportOutcome outcome = ImportOutcome::Error;
    // Why: the problems of a row in error, the person matched for an update, unchanged or skip.
    QString reason;
    // What is saved for New and Update, with the stored employee and record an update replaces.
    EmployeeDraft draft;
    std::optional<Employee> stored;
    std::optional<EmploymentRecord> storedRecord;
};

struct ImportPlan {
    qint64 companyId = 0;
    QList<ImportRowPlan> rows;
    QString mappingJson; // the column choices, remembered when the import runs

    int count(ImportOutcome outcome) const;
    // The rows that write: New and Update.
    int toWrite() const { return count(ImportOutcome::New) + count(ImportOutcome::Update); }
};

// Reads every row of the sheet against the mapping and the company's people and defaults in force; writes
// nothing. Throws InvalidArgumentError when a required field is not mapped or a field is mapped twice.
ImportPlan planEmployeeImport(SqliteConnection& connection, qint64 companyId, const SheetTable& sheet,
                              const ImportSettings& settings);

// "new", "update", "unchanged", "skip", "error": the words of the command line's JSON.
QString outcomeKey(ImportOutcome outcome);
// "New", "Update", "Unchanged", "Skipped", "Error": the preview's words.
QString outcomeLabel(ImportOutcome outcome);

} // namespace vexlow
