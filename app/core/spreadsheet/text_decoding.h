#pragma once

#include <QByteArray>
#include <QString>

namespace vexlow {

// The text of a CSV file as spreadsheets and payroll packages save it: UTF-8 with or without a byte-order
// mark, or else Windows-1252 (a spreadsheet's "CSV" on Windows, where "£" is the byte A3). UTF-16 with its
// byte-order mark is read as well.
QString decodeSpreadsheetText(const QByteArray& bytes);

// True when the bytes hold a NUL outside UTF-16 text: a binary file, not a CSV.
bool looksBinary(const QByteArray& bytes);

} // namespace vexlow
