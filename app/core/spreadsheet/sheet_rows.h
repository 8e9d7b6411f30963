#pragma once

#include "core/spreadsheet/sheet_table.h"

namespace vexlow {

// Gathers the rows a reader finds into a sheet: the first non-blank row becomes the header, later blank
// rows are left out, short rows are padded to the header's width. Throws InvalidArgumentError once the
// sheet passes the limits, before it holds more than they allow.
class SheetRowCollector {
public:
    explicit SheetRowCollector(const SpreadsheetLimits& limits) : m_limits(limits) {}

    void add(int number, QStringList cells);
    SheetTable take();
    void setDate1904(bool date1904) { m_table.date1904 = date1904; }

private:
    SpreadsheetLimits m_limits;
    SheetTable m_table;
    qint64 m_cells = 0;
    bool m_hasHeader = false;
};

// The error for a file past a cap, naming what passed it.
[[noreturn]] void refuseTooLarge(const QString& what);

} // namespace vexlow
