/*
 * Writes workbook and zip files for spreadsheet import tests and reads parts back. writeWorkbook
 * goes through the application's libxlsxwriter wrapper. writeZip and writeZeroFilledZip build
 * archives with QuaZip. handMadeWorkbook gives the four XML parts of a one-sheet workbook for
 * writeZip, so tests can vary the raw XML. Failures stop only the helper, through GoogleTest
 * assertions.
 */
#include "support/workbook_files.h"

#include "core/spreadsheet/xlsxwriter_library.h"

#include <QFile>
#include <gtest/gtest.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace vexlow::test {
namespace {

void writeCell(const XlsxWriterLibrary& xlsx, lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column,
               const QVariant& cell, lxw_format* dateFormat) {
    // Only strings, doubles, ints, bools and dates are written. Any other type, including qint64
    // and null QVariants, leaves the cell empty.
    switch (cell.typeId()) {
    case QMetaType::QString:
        xlsx.writeString(sheet, row, column, cell.toString().toUtf8().constData(), nullptr);
        break;
    case QMetaType::Double:
    case QMetaType::Int:
        xlsx.writeNumber(sheet, row, column, cell.toDouble(), nullptr);
        break;
    case QMetaType::Bool:
        xlsx.writeBoolean(sheet, row, column, cell.toBool(), nullptr);
        break;
    case QMetaType::QDate: {
        const QDate date = cell.toDate();
        // Dates are written at midnight with the shared dd/mm/yyyy format attached.
        lxw_datetime when{date.year(), date.month(), date.day(), 0, 0, 0};
        xlsx.writeDatetime(sheet, row, column, &when, dateFormat);
        break;
    }
    default:
        break;
    }
}

} // namespace

void writeWorkbook(const QString& path, const QList<WorkbookSheet>& sheets, bool inlineStrings) {
    lxw_workbook_options options{};
    // In constant memory mode libxlsxwriter writes strings inline rather than into a shared string
    // table, which is what inlineStrings selects.
    options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
    const XlsxWriterLibrary& xlsx = xlsxWriterLibrary();
    lxw_workbook* workbook = xlsx.workbookNewOpt(path.toUtf8().constData(), &options);
    ASSERT_NE(workbook, nullptr);
    // One date format per workbook, shared by every date cell.
    lxw_format* dateFormat = xlsx.addFormat(workbook);
    xlsx.setNumberFormat(dateFormat, "dd/mm/yyyy");
    for (const WorkbookSheet& sheet : sheets) {
        lxw_worksheet* worksheet = xlsx.addWorksheet(workbook, sheet.name.toUtf8().constData());
        for (int row = 0; row < sheet.rows.size(); ++row) {
            for (int column = 0; column < sheet.rows.at(row).size(); ++column)
                writeCell(xlsx, worksheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                          sheet.rows.at(row).at(column), dateFormat);
        }
    }
    // Closing is what writes the file; any result other than success fails the test.
    ASSERT_EQ(xlsx.close(workbook), LXW_NO_ERROR);
}

void writeZip(const QString& path, const QList<std::pair<QString, QByteArray>>& parts) {
    QuaZip zip(path);
    ASSERT_TRUE(zip.open(QuaZip::mdCreate));
    for (const auto& [name, bytes] : parts) {
        QuaZipFile part(&zip);
        ASSERT_TRUE(part.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
        ASSERT_EQ(part.write(bytes), bytes.size());
        part.close();
    }
    zip.close();
}

void writeZeroFilledZip(const QString& path, const QString& partName, qint64 bytes) {
    QuaZip zip(path);
    ASSERT_TRUE(zip.open(QuaZip::mdCreate));
    QuaZipFile part(&zip);
    ASSERT_TRUE(part.open(QIODevice::WriteOnly, QuaZipNewInfo(partName)));
    // Writes in 1 MiB blocks, so the size rounds up to whole MiB: 1.5 MiB asked gives 2 MiB, and 0
    // gives an empty part.
    const QByteArray zeros(1024 * 1024, '\0');
    for (qint64 written = 0; written < bytes; written += zeros.size())
        ASSERT_EQ(part.write(zeros), zeros.size());
    part.close();
    zip.close();
}

QByteArray zipPart(const QString& path, const QString& partName) {
    QuaZip zip(path);
    // A missing file or part, or a part that cannot be opened, gives an empty array.
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(partName))
        return {};
    QuaZipFile part(&zip);
    return part.open(QIODevice::ReadOnly) ? part.readAll() : QByteArray();
}

QList<std::pair<QString, QByteArray>>
handMadeWorkbook(const QByteArray& sheetData, const QByteArray& workbookPr, const QByteArray& sheetPrologue) {
    const QByteArray relations = "<?xml version=\"1.0\"?><Relationships "
                                 "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                 "<Relationship Id=\"rId1\" "
                                 "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                                 "worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>";
    // workbookPr is inserted raw as that element's attribute text; an empty value leaves a bare
    // <workbookPr />.
    const QByteArray workbook =
        "<?xml version=\"1.0\"?><workbook "
        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><workbookPr " +
        workbookPr + "/><sheets><sheet name=\"Staff\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    // Two cell styles: index 0 with the general format and index 1 with built-in number format 14,
    // a date format in the spreadsheet standard.
    const QByteArray styles =
        "<?xml version=\"1.0\"?><styleSheet "
        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>";
    // sheetPrologue sits between the XML declaration and the worksheet element, and sheetData must
    // hold the row elements.
    const QByteArray sheet = "<?xml version=\"1.0\"?>" + sheetPrologue +
                             "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                             "<sheetData>" +
                             sheetData + "</sheetData></worksheet>";
    return {{QStringLiteral("xl/_rels/workbook.xml.rels"), relations},
            {QStringLiteral("xl/workbook.xml"), workbook},
            {QStringLiteral("xl/styles.xml"), styles},
            {QStringLiteral("xl/worksheets/sheet1.xml"), sheet}};
}

} // namespace vexlow::test
