/*
 * Reads one worksheet of an .xlsx workbook into a SheetTable. readSheet opens the package, reads
 * the sheet list, picks the sheet and loads the shared strings and date format flags into a
 * CellContext. It then streams the sheet's XML: each row goes to readRow, each cell in it to
 * cellText, and each finished row to a SheetRowCollector that applies the limits. One XlsxPackage
 * serves every part, so the shared strings, styles and sheet all count toward one expansion cap.
 */
#include "core/spreadsheet/xlsx_reader.h"

#include "core/errors.h"
#include "core/spreadsheet/serial_date.h"
#include "core/spreadsheet/sheet_rows.h"
#include "core/spreadsheet/xlsx_workbook.h"
#include "core/spreadsheet/xlsx_xml.h"

#include <QBuffer>
#include <QFile>

namespace vexlow {
namespace {

// What the cells of a sheet refer to: shared strings, formats showing dates, the date system.
struct CellContext {
    QStringList sharedStrings;
    QList<bool> dateFormats;
    bool date1904 = false;
    // The column cap, copied from the limits so readRow can refuse a cell before padding out to
    // it.
    int maxColumns = 0;
};

// The column of a cell reference: "A1" -> 0, "AB7" -> 27; -1 without letters.
int columnOf(const QString& reference) {
    int column = 0;
    qsizetype i = 0;
    // At most four letters are read, so the largest result, from "ZZZZ", is 475253; readRow then
    // refuses anything at or past maxColumns.
    for (; i < reference.size() && reference.at(i).isLetter() && i < 4; ++i)
        column = column * 26 + (reference.at(i).toUpper().unicode() - 'A' + 1);
    return i == 0 ? -1 : column - 1;
}

QString numberText(const QString& value, bool isDate, const CellContext& context) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return value;
    if (isDate) {
        // A serial with no date, such as day 60 in the 1900 system or a negative number, falls
        // through and is shown as a number.
        if (const std::optional<QDate> date = dateFromSerial(number, context.date1904))
            return date->toString(Qt::ISODate);
    }
    // Fifteen significant digits, as a spreadsheet shows a number, so 0.1 + 0.2 reads 0.3.
    return QString::number(number, 'g', 15);
}

QString sharedString(const QString& index, const CellContext& context) {
    bool ok = false;
    const int at = index.toInt(&ok);
    if (!ok || at < 0 || at >= context.sharedStrings.size())
        throw InvalidArgumentError(QStringLiteral("The workbook is damaged: a cell names a missing string."));
    return context.sharedStrings.at(at);
}

// The text of the <c> element the reader stands on.
QString cellText(XlsxXmlReader& xml, const CellContext& context) {
    const QString type = xml.attribute(QLatin1String("t"));
    // A cell without a style reads as 0 and takes the date flag of the first cell format.
    const int style = xml.attribute(QLatin1String("s")).toInt();
    QString value;
    QString inlineText;
    while (xml.next() && !xml.isEndOf(QLatin1String("c"))) {
        if (!xml.isStartElement())
            continue;
        // The v of a formula cell holds its cached result; the f element with the formula itself
        // is passed over.
        if (xml.name() == QLatin1String("v"))
            value = xml.elementText();
        else if (xml.name() == QLatin1String("is"))
            inlineText = readInlineString(xml);
    }
    if (type == QLatin1String("s"))
        return sharedString(value, context);
    if (type == QLatin1String("inlineStr"))
        return inlineText;
    if (type == QLatin1String("b"))
        return value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    // A date-typed cell holds ISO 8601 text, and its first ten characters are the yyyy-MM-dd part.
    if (type == QLatin1String("d"))
        return value.left(10);
    if (type == QLatin1String("str") || type == QLatin1String("e"))
        return value;
    // Other cells, of type n or none, are numbers. The style index picks a flag from dateFormats,
    // and an index past its end counts as no date.
    const bool isDate = style >= 0 && style < context.dateFormats.size() && context.dateFormats.at(style);
    return numberText(value, isDate, context);
}

void readRow(XlsxXmlReader& xml, int number, const CellContext& context, SheetRowCollector& rows) {
    QStringList cells;
    while (xml.next() && !xml.isEndOf(QLatin1String("row"))) {
        if (!xml.isStartElement() || xml.name() != QLatin1String("c"))
            continue;
        const int referenced = columnOf(xml.attribute(QLatin1String("r")));
        // A cell without a reference goes right after the cells already placed; a later cell
        // naming an earlier column overwrites it.
        const int column = referenced >= 0 ? referenced : static_cast<int>(cells.size());
        // Refused before padding, so a reference far to the right cannot make the row grow first.
        if (column >= context.maxColumns)
            refuseTooLarge(
                QStringLiteral("row %1 has cells past column %2").arg(number).arg(context.maxColumns));
        while (cells.size() <= column)
            cells.append(QString());
        cells[column] = cellText(xml, context);
    }
    rows.add(number, std::move(cells));
}

XlsxSheetEntry chosenSheet(const XlsxWorkbookInfo& info, const QString& sheet) {
    // Names are matched exactly, case included.
    if (sheet.isEmpty())
        return info.sheets.first();
    for (const XlsxSheetEntry& entry : info.sheets) {
        if (entry.name == sheet)
            return entry;
    }
    throw InvalidArgumentError(QStringLiteral("The workbook has no sheet named \"%1\".").arg(sheet));
}

void checkSize(qint64 bytes, const SpreadsheetLimits& limits) {
    if (bytes > limits.maxFileBytes)
        refuseTooLarge(QStringLiteral("it is larger than %1 MB").arg(limits.maxFileBytes / (1024 * 1024)));
}

SheetTable readSheet(QIODevice* device, const QString& sheet, const SpreadsheetLimits& limits) {
    XlsxPackage package(device, limits);
    const XlsxWorkbookInfo info = readWorkbookInfo(package);
    const XlsxSheetEntry entry = chosenSheet(info, sheet);
    const CellContext context{readSharedStrings(package), readDateFormats(package), info.date1904,
                              limits.maxColumns};
    SheetRowCollector rows(limits);
    rows.setDate1904(info.date1904);
    XlsxXmlReader xml(package.read(entry.partName), entry.partName);
    int number = 0;
    while (xml.nextStartElement()) {
        if (xml.name() != QLatin1String("row"))
            continue;
        const int stated = xml.attribute(QLatin1String("r")).toInt();
        // A row without a usable r attribute takes the number after the previous row: rows with
        // r=1, r=4 and then none are numbered 1, 4 and 5.
        number = stated > 0 ? stated : number + 1;
        readRow(xml, number, context, rows);
    }
    return rows.take();
}

} // namespace

QStringList xlsxSheetNames(const QString& path, const SpreadsheetLimits& limits) {
    QFile file(path);
    checkSize(file.size(), limits);
    XlsxPackage package(&file, limits);
    QStringList names;
    for (const XlsxSheetEntry& entry : readWorkbookInfo(package).sheets)
        names.append(entry.name);
    return names;
}

SheetTable readXlsx(const QString& path, const QString& sheet, const SpreadsheetLimits& limits) {
    QFile file(path);
    checkSize(file.size(), limits);
    return readSheet(&file, sheet, limits);
}

SheetTable readXlsxBytes(const QByteArray& bytes, const QString& sheet, const SpreadsheetLimits& limits) {
    checkSize(bytes.size(), limits);
    QBuffer buffer;
    buffer.setData(bytes);
    return readSheet(&buffer, sheet, limits);
}

} // namespace vexlow
