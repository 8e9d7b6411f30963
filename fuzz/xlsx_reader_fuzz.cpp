// Feeds arbitrary bytes to the workbook reader as an .xlsx file: the zip archive, the workbook, its
// relationships, shared strings, styles and the sheet. Seeds are small real workbooks. Every failure must be
// a refusal with a reason, under limits small enough that the caps are reached too.
#include "core/errors.h"
#include "core/spreadsheet/xlsx_reader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vexlow::SpreadsheetLimits limits;
    limits.maxPartBytes = 1024 * 1024;
    limits.maxExpandedBytes = 4 * 1024 * 1024;
    limits.maxColumns = 64;
    limits.maxCells = 4096;
    try {
        const vexlow::SheetTable table = vexlow::readXlsxBytes(bytes, {}, limits);
        for (const vexlow::SheetRow& row : table.rows) {
            if (row.cells.size() < table.header.size() || row.cells.size() > limits.maxColumns)
                std::abort();
        }
    } catch (const vexlow::InvalidArgumentError&) {
    }
    return 0;
}
