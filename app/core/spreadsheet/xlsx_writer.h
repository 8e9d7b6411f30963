#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <variant>

namespace vexlow {

// What a column of a written sheet holds, and so how its cells are stored and shown.
enum class XlsxColumnKind { Text, Money, Date, Number };

struct XlsxColumn {
    QString title;
    XlsxColumnKind kind = XlsxColumnKind::Text;
};

// One cell: empty, text, a number (an amount for a Money column) or a date.
using XlsxCell = std::variant<std::monostate, QString, double, QDate>;

// One sheet of a list: its columns, its rows, and the rows printed bold (a total).
struct XlsxTable {
    QString sheetName;
    QList<XlsxColumn> columns;
    QList<QList<XlsxCell>> rows;
    QList<int> boldRows;
};

// Writes the table as an Excel workbook through libxlsxwriter: the header row bold and frozen, amounts as
// numbers in "£#,##0.00", dates as dates shown dd/mm/yyyy, columns as wide as their longest text. Text is
// always stored as text, never as a formula, whatever it starts with. The file appears whole or not at
// all; InvalidArgumentError with the reason when it cannot be written.
void writeXlsxTable(const QString& path, const XlsxTable& table);

} // namespace vexlow
