/*
 * Opens a file chosen for import and refuses it when it is empty, past maxFileBytes, or an older
 * .xls workbook. Otherwise its first bytes send it to the workbook reader or the CSV reader. A
 * workbook is read through its path twice, once for its tab names and once for the chosen tab. A
 * CSV file is read whole, checked for binary content, decoded and split.
 */
#include "core/spreadsheet/spreadsheet_file.h"

#include "core/errors.h"
#include "core/spreadsheet/csv_reader.h"
#include "core/spreadsheet/sheet_rows.h"
#include "core/spreadsheet/text_decoding.h"
#include "core/spreadsheet/xlsx_reader.h"

#include <QFile>

namespace vexlow {
namespace {

const QByteArray kZipMagic("PK\x03\x04", 4);
const QByteArray kOleMagic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

SpreadsheetContent readWorkbook(const SpreadsheetSource& source, const SpreadsheetLimits& limits) {
    SpreadsheetContent content;
    content.isWorkbook = true;
    content.sheetNames = xlsxSheetNames(source.path, limits);
    // sheetNames is never empty here, since readWorkbookInfo throws when a workbook has no
    // worksheet.
    content.sheet = source.sheet.isEmpty() ? content.sheetNames.first() : source.sheet;
    content.table = readXlsx(source.path, content.sheet, limits);
    return content;
}

SpreadsheetContent readCsv(QFile& file, const SpreadsheetSource& source, const SpreadsheetLimits& limits) {
    const QByteArray bytes = file.readAll();
    if (looksBinary(bytes))
        throw InvalidArgumentError(
            QStringLiteral("The file is neither a CSV file nor an Excel workbook (.xlsx)."));
    const QString text = decodeSpreadsheetText(bytes);
    SpreadsheetContent content;
    // detectCsvDelimiter runs even when a delimiter is given, and its result is then unused.
    content.delimiter = source.delimiter.value_or(detectCsvDelimiter(text));
    content.table = readCsvText(text, content.delimiter, limits);
    return content;
}

} // namespace

SpreadsheetContent readSpreadsheet(const SpreadsheetSource& source, const SpreadsheetLimits& limits) {
    QFile file(source.path);
    if (!file.open(QIODevice::ReadOnly))
        throw InvalidArgumentError(QStringLiteral("The file cannot be read: %1.").arg(file.errorString()));
    if (file.size() == 0)
        throw InvalidArgumentError(QStringLiteral("The file is empty."));
    if (file.size() > limits.maxFileBytes)
        refuseTooLarge(QStringLiteral("it is larger than %1 MB").arg(limits.maxFileBytes / (1024 * 1024)));
    // peek leaves the bytes unread, so readAll in readCsv still gets the whole file. A file
    // shorter than the signature yields fewer bytes and goes to the CSV reader.
    const QByteArray start = file.peek(kOleMagic.size());
    if (start.startsWith(kOleMagic))
        throw InvalidArgumentError(QStringLiteral(
            "The file is an older Excel workbook (.xls); save it as .xlsx or CSV in the spreadsheet first."));
    if (start.startsWith(kZipMagic)) {
        file.close();
        return readWorkbook(source, limits);
    }
    return readCsv(file, source, limits);
}

} // namespace vexlow
