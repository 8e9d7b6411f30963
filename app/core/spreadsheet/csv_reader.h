#pragma once

#include "core/spreadsheet/sheet_table.h"

#include <QChar>
#include <QString>

namespace vexlow {

// The separator a CSV text uses: whichever of comma, semicolon and tab occurs most often outside quotes in
// its first line; a comma when none does.
QChar detectCsvDelimiter(const QString& text);

// Splits CSV text into a sheet: fields quoted with doubled quotes inside, line breaks inside quotes kept,
// CR LF or LF between rows, blank rows left out. Throws InvalidArgumentError for a quote that never
// closes or a sheet past the limits.
SheetTable readCsvText(const QString& text, QChar delimiter, const SpreadsheetLimits& limits = {});

} // namespace vexlow
