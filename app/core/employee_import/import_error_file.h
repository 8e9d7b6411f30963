#pragma once

#include "core/employee_import/import_plan.h"
#include "core/spreadsheet/sheet_table.h"

#include <QByteArray>
#include <QString>

namespace vexlow {

// The rows in error as a CSV file to mend and import again: the sheet's header with "Row" and "Reason"
// in front, then each row in error as it was read.
QByteArray importErrorsCsv(const SheetTable& sheet, const ImportPlan& plan);

// Writes that file in place of `path` whole or not at all; InvalidArgumentError with the reason.
void saveImportErrors(const SheetTable& sheet, const ImportPlan& plan, const QString& path);

} // namespace vexlow
