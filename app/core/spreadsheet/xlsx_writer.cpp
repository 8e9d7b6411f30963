/*
 * Turns an XlsxTable into an .xlsx file through the libxlsxwriter functions loaded at run time.
 * writeXlsxTable creates a temporary file beside the target and has writeSheet fill one worksheet
 * in it. It then closes the workbook and replaces the target with the finished file. writeSheet
 * builds the formats first with formatsOf, writes the bold header row, and then writes each data
 * row one sheet row lower through writeCell. Along the way it keeps each column's longest shown
 * length from shownLength and sets the column widths at the end. The first failing library call
 * stops the sheet, and that call's error text becomes the thrown message.
 */
#include "core/spreadsheet/xlsx_writer.h"

#include "core/data_management/file_replacement.h"
#include "core/errors.h"
#include "core/spreadsheet/xlsxwriter_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>

namespace vexlow {
namespace {

// Widths are counted in characters: a column gets its longest entry plus 2 characters of padding,
// kept between 8 and 60.
constexpr double kMinimumWidth = 8;
constexpr double kMaximumWidth = 60;
constexpr double kWidthPadding = 2;
const char* const kMoneyFormat = "\"£\"#,##0.00;-\"£\"#,##0.00";
const char* const kDateFormat = "dd/mm/yyyy";
const char* const kNumberFormat = "#,##0.##";

// The formats of one workbook: plain and bold, for each kind of column.
struct Formats {
    // Slot 0 of each pair is plain and slot 1 is bold.
    lxw_format* header;
    // The first index is the XlsxColumnKind value, so the enum's order Text, Money, Date, Number
    // must match the order of numberFormats in formatsOf.
    lxw_format* byKind[4][2];

    lxw_format* of(XlsxColumnKind kind, bool bold) const {
        return byKind[static_cast<int>(kind)][bold ? 1 : 0];
    }
};

Formats formatsOf(const XlsxWriterLibrary& xlsx, lxw_workbook* workbook) {
    Formats formats{};
    formats.header = xlsx.addFormat(workbook);
    xlsx.setBold(formats.header);
    // Text has no number format, so its null slot leaves its two formats differing only in
    // boldness.
    const char* numberFormats[4] = {nullptr, kMoneyFormat, kDateFormat, kNumberFormat};
    for (int kind = 0; kind < 4; ++kind) {
        for (int bold = 0; bold < 2; ++bold) {
            lxw_format* format = xlsx.addFormat(workbook);
            if (numberFormats[kind])
                xlsx.setNumberFormat(format, numberFormats[kind]);
            if (bold)
                xlsx.setBold(format);
            formats.byKind[kind][bold] = format;
        }
    }
    return formats;
}

// How many characters a cell shows, for the column's width.
int shownLength(const XlsxCell& cell, XlsxColumnKind kind) {
    if (const auto* text = std::get_if<QString>(&cell))
        return static_cast<int>(text->size());
    // A number is measured without its sign at two decimals: a Money amount of -1234.5 becomes
    // "1234.50", 7 characters, plus 5, giving 12. A Number column adds 2 instead. A date counts
    // 10, the length of dd/mm/yyyy, and an empty cell counts 0.
    if (const auto* number = std::get_if<double>(&cell))
        return static_cast<int>(QString::number(std::abs(*number), 'f', 2).size()) +
               (kind == XlsxColumnKind::Money ? 5 : 2);
    return std::holds_alternative<QDate>(cell) ? 10 : 0;
}

lxw_error writeCell(const XlsxWriterLibrary& xlsx, lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column,
                    const XlsxCell& cell, lxw_format* format) {
    if (const auto* text = std::get_if<QString>(&cell))
        return xlsx.writeString(sheet, row, column, text->toUtf8().constData(), format);
    if (const auto* number = std::get_if<double>(&cell))
        return xlsx.writeNumber(sheet, row, column, *number, format);
    if (const auto* date = std::get_if<QDate>(&cell)) {
        // The date is written at midnight, with no time of day.
        lxw_datetime when{date->year(), date->month(), date->day(), 0, 0, 0};
        return xlsx.writeDatetime(sheet, row, column, &when, format);
    }
    return LXW_NO_ERROR; // an empty cell is left out
}

lxw_error writeSheet(const XlsxWriterLibrary& xlsx, lxw_workbook* workbook, const XlsxTable& table) {
    const Formats formats = formatsOf(xlsx, workbook);
    // Excel allows at most 31 characters in a sheet name, so a longer name is cut. A null
    // worksheet is turned into an error code so the caller throws instead of writing into nothing.
    lxw_worksheet* sheet = xlsx.addWorksheet(workbook, table.sheetName.left(31).toUtf8().constData());
    if (!sheet)
        return LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
    // Each width starts at its title's length, so a column is never narrower than its header, up
    // to the 60 cap.
    QList<int> widths;
    for (int column = 0; column < table.columns.size(); ++column) {
        widths.append(static_cast<int>(table.columns.at(column).title.size()));
        const lxw_error error =
            xlsx.writeString(sheet, 0, static_cast<lxw_col_t>(column),
                             table.columns.at(column).title.toUtf8().constData(), formats.header);
        if (error != LXW_NO_ERROR)
            return error;
    }
    for (int row = 0; row < table.rows.size(); ++row) {
        // boldRows holds indices into table.rows, not sheet rows; table row 0 lands on sheet row 1
        // below the header.
        const bool bold = table.boldRows.contains(row);
        // Cells beyond the last column are ignored, and a short row leaves its missing cells
        // empty.
        for (int column = 0; column < table.columns.size() && column < table.rows.at(row).size(); ++column) {
            const XlsxCell& cell = table.rows.at(row).at(column);
            const XlsxColumnKind kind = table.columns.at(column).kind;
            widths[column] = std::max(widths[column], shownLength(cell, kind));
            const lxw_error error = writeCell(xlsx, sheet, static_cast<lxw_row_t>(row + 1),
                                              static_cast<lxw_col_t>(column), cell, formats.of(kind, bold));
            if (error != LXW_NO_ERROR)
                return error;
        }
    }
    for (int column = 0; column < widths.size(); ++column) {
        // Example: a longest entry of 3 characters gives 5, raised to 8; an entry of 70 gives 72,
        // cut to 60.
        const double width = std::clamp(widths.at(column) + kWidthPadding, kMinimumWidth, kMaximumWidth);
        xlsx.setColumn(sheet, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column), width, nullptr);
    }
    // Freezing the first row keeps the header in view while the rows scroll.
    xlsx.freezePanes(sheet, 1, 0);
    return LXW_NO_ERROR;
}

} // namespace

void writeXlsxTable(const QString& path, const XlsxTable& table) {
    // Written beside the target under a temporary name, then renamed over it in one step.
    QTemporaryFile partial(QFileInfo(path).absoluteDir().filePath(QStringLiteral(".xlsx-XXXXXX")));
    // The temporary file is made in the target's folder. It is opened and closed only to reserve
    // its unique name, and libxlsxwriter then writes the workbook at that path.
    if (!partial.open())
        throw InvalidArgumentError(
            QStringLiteral("The workbook cannot be written: %1").arg(partial.errorString()));
    partial.close();
    const XlsxWriterLibrary& xlsx = xlsxWriterLibrary();
    lxw_workbook* workbook = xlsx.workbookNew(QFile::encodeName(partial.fileName()).constData());
    if (!workbook)
        throw InvalidArgumentError(QStringLiteral("The workbook cannot be written."));
    const lxw_error written = writeSheet(xlsx, workbook, table);
    // The workbook is closed even when writing failed, so the library still releases it. A writing
    // error is reported in preference to a close error.
    const lxw_error closed = xlsx.close(workbook);
    // On any throw from here on, including from replaceFile, QTemporaryFile's destructor removes
    // the partial file and the target keeps its old content.
    if (written != LXW_NO_ERROR || closed != LXW_NO_ERROR)
        throw InvalidArgumentError(
            QStringLiteral("The workbook cannot be written: %1")
                .arg(QString::fromUtf8(xlsx.errorText(written != LXW_NO_ERROR ? written : closed))));
    replaceFile(partial.fileName(), path);
    // Reached only after the replacement, when the temporary name no longer holds the file, so
    // auto-removal is switched off.
    partial.setAutoRemove(false);
}

} // namespace vexlow
