#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vexlow {

// One row of a sheet below its header: its number as the spreadsheet shows it (the header is row 1 of a
// CSV file) and its cells as text, padded to the header's width.
struct SheetRow {
    int number = 0;
    QStringList cells;
};

// A sheet read from a CSV file or a workbook: the first non-blank row is the header, blank rows are left
// out. Workbook cells formatted as dates arrive as "yyyy-MM-dd"; other numbers in their shortest form.
struct SheetTable {
    QStringList header;
    QList<SheetRow> rows;
    // Serial numbers in the sheet count days from 1 January 1904 rather than from 1900.
    bool date1904 = false;
};

// The caps a reader applies before trusting a file: past any of them the file is refused whole, so a
// hostile file costs bounded memory and time.
struct SpreadsheetLimits {
    qint64 maxFileBytes = 64LL * 1024 * 1024;      // the file as it lies on disk
    qint64 maxPartBytes = 128LL * 1024 * 1024;     // one part of a workbook once expanded
    qint64 maxExpandedBytes = 256LL * 1024 * 1024; // all parts of a workbook read, once expanded
    int maxColumns = 512;                          // cells of one row
    qint64 maxCells = 8LL * 1000 * 1000;           // cells of the whole sheet, blanks included
};

} // namespace vexlow
