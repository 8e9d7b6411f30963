#pragma once

#include "core/spreadsheet/sheet_table.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vexlow {

// The tab names of an Excel workbook (.xlsx), in order. Throws InvalidArgumentError with the reason when
// the file is not a workbook that can be read safely.
QStringList xlsxSheetNames(const QString& path, const SpreadsheetLimits& limits = {});

// One worksheet of an Excel workbook: `sheet` names it, the first one when empty. Shared and inline
// strings, numbers, booleans, formula results and dates (cells formatted as dates, in the workbook's 1900
// or 1904 system) become text. Throws InvalidArgumentError with the reason for a missing sheet, a damaged
// file, a document type declaration or a file past the limits.
SheetTable readXlsx(const QString& path, const QString& sheet = {}, const SpreadsheetLimits& limits = {});
// The same for a workbook held in memory.
SheetTable readXlsxBytes(const QByteArray& bytes, const QString& sheet = {},
                         const SpreadsheetLimits& limits = {});

} // namespace vexlow
