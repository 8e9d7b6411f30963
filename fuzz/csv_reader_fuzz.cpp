// Feeds arbitrary bytes to the CSV reader as a file's content: decoding (UTF-8, Windows-1252, UTF-16),
// separator detection and splitting, under small limits so that the refusals are reached too.
#include "core/errors.h"
#include "core/spreadsheet/csv_reader.h"
#include "core/spreadsheet/text_decoding.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vexlow::SpreadsheetLimits limits;
    limits.maxColumns = 64;
    limits.maxCells = 4096;
    const QString text = vexlow::decodeSpreadsheetText(bytes);
    try {
        const vexlow::SheetTable table = vexlow::readCsvText(text, vexlow::detectCsvDelimiter(text), limits);
        // What the import relies on: rows in order, each at least as wide as the header.
        int previous = 0;
        for (const vexlow::SheetRow& row : table.rows) {
            if (row.number <= previous || row.cells.size() < table.header.size())
                std::abort();
            previous = row.number;
        }
    } catch (const vexlow::InvalidArgumentError&) {
    }
    return 0;
}
