/*
 * Turns the rows that the CSV and workbook readers hand over into a SheetTable. It counts cells as
 * it goes, so add throws before the table passes the limits; take is called once at the end.
 */
#include "core/spreadsheet/sheet_rows.h"

#include "core/errors.h"

#include <algorithm>

namespace vexlow {
namespace {

bool isBlank(const QStringList& cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](const QString& cell) { return cell.trimmed().isEmpty(); });
}

} // namespace

void refuseTooLarge(const QString& what) {
    throw InvalidArgumentError(QStringLiteral("The file is too large to import: %1.").arg(what));
}

void SheetRowCollector::add(int number, QStringList cells) {
    // Checked before the blank test, so even a blank row that is too wide is refused.
    if (cells.size() > m_limits.maxColumns)
        refuseTooLarge(
            QStringLiteral("row %1 has more than %2 columns").arg(number).arg(m_limits.maxColumns));
    if (isBlank(cells))
        return;
    while (cells.size() < m_table.header.size())
        cells.append(QString());
    // Counted after padding, so padded blanks count toward maxCells.
    m_cells += cells.size();
    if (m_cells > m_limits.maxCells)
        refuseTooLarge(QStringLiteral("more than %1 cells").arg(m_limits.maxCells));
    if (!m_hasHeader) {
        m_table.header = std::move(cells);
        m_hasHeader = true;
        return;
    }
    m_table.rows.append({number, std::move(cells)});
}

SheetTable SheetRowCollector::take() {
    return std::move(m_table);
}

} // namespace vexlow
