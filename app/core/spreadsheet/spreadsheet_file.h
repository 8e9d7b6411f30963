#pragma once

#include "core/spreadsheet/sheet_table.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

namespace vexlow {

// Which file to read and how: the sheet of a workbook (the first when empty) and the separator of a CSV
// file (detected when none).
struct SpreadsheetSource {
    QString path;
    QString sheet;
    std::optional<QChar> delimiter;
};

// A file read for import, with what the preview lets the user change.
struct SpreadsheetContent {
    SheetTable table;
    bool isWorkbook = false;
    QStringList sheetNames; // a workbook's tabs; empty for CSV
    QString sheet;          // the tab read
    QChar delimiter;        // the separator of a CSV file
};

// Reads a CSV file or an Excel workbook (.xlsx), told apart by their content rather than their names.
// Throws InvalidArgumentError with a message for the user when the file is missing, empty, too large,
// damaged, an older .xls workbook or neither kind; nothing is written in any case.
SpreadsheetContent readSpreadsheet(const SpreadsheetSource& source, const SpreadsheetLimits& limits = {});

} // namespace vexlow
