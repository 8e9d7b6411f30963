/*
 * Writes small tables with writeXlsxTable and checks the result two ways. readXlsx reads the file
 * back to compare header and cell text. Raw XML parts are pulled out of the zip to check
 * formatting: the frozen pane, a column width, number formats and a bold font. The second test
 * plants a file, makes the write fail with a rejected sheet name, and checks that the old bytes
 * survive and that no extra file is left beside it.
 */
#include "core/errors.h"
#include "core/spreadsheet/xlsx_reader.h"
#include "core/spreadsheet/xlsx_writer.h"
#include "support/workbook_files.h"

#include "support/text_lists.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vexlow {
namespace {

TEST(XlsxWriterTest, NumbersDatesAndTextKeepTheirKindsUnderAFrozenBoldHeader) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.xlsx"));
    XlsxTable table;
    table.sheetName = QStringLiteral("Employee List");
    table.columns = {{QStringLiteral("Name")},
                     {QStringLiteral("Pay Rate"), XlsxColumnKind::Money},
                     {QStringLiteral("Start Date"), XlsxColumnKind::Date}};
    // The first cell is plain text that looks like a formula. It must come back as the same text
    // and must not be stored as an <f> element. The long name in the second row is what the later
    // column-width check depends on.
    table.rows = {{QStringLiteral("=HYPERLINK(\"http://x\",\"Pay\")"), 1234.5, QDate(2024, 4, 6)},
                  {QStringLiteral("A rather longer name than the header"), XlsxCell(), XlsxCell()},
                  {QStringLiteral("TOTAL"), 1234.5, XlsxCell()}};
    table.boldRows = {2};
    writeXlsxTable(path, table);

    // Money and date cells come back as text: 1234.5 reads as "1234.5" and the date reads as
    // "2024-04-06", whatever display format the styles give them.
    const SheetTable read = readXlsx(path);
    EXPECT_EQ(read.header, test::strings({"Name", "Pay Rate", "Start Date"}));
    ASSERT_EQ(read.rows.size(), 3);
    EXPECT_EQ(read.rows.at(0).cells,
              test::strings({"=HYPERLINK(\"http://x\",\"Pay\")", "1234.5", "2024-04-06"}));

    const QByteArray sheet = test::zipPart(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_FALSE(sheet.contains("<f>")) << "a text cell became a formula";
    EXPECT_TRUE(sheet.contains("state=\"frozen\"") && sheet.contains("ySplit=\"1\"")) << sheet.toStdString();
    // Column 1 must be widened to fit the long name in the second row, not the short "Name"
    // header. Only the leading "38." of the width is checked.
    EXPECT_TRUE(sheet.contains("<col min=\"1\" max=\"1\" width=\"38.")) << sheet.toStdString();
    const QByteArray styles = test::zipPart(path, QStringLiteral("xl/styles.xml"));
    // The money format is checked against its XML-escaped form, so the quotes round the pound sign
    // appear as &quot;.
    EXPECT_TRUE(styles.contains("formatCode=\"&quot;£&quot;#,##0.00")) << styles.toStdString();
    EXPECT_TRUE(styles.contains("formatCode=\"dd/mm/yyyy\""));
    EXPECT_TRUE(styles.contains("<b/>"));
}

TEST(XlsxWriterTest, AFailedWriteLeavesTheFileThatWasThere) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.xlsx"));
    {
        QFile before(path);
        ASSERT_TRUE(before.open(QIODevice::WriteOnly));
        before.write("before");
    }
    XlsxTable table;
    table.sheetName = QStringLiteral("Bad[name]"); // a name Excel refuses
    table.columns = {{QStringLiteral("Name")}};
    EXPECT_THROW(writeXlsxTable(path, table), InvalidArgumentError);
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), QByteArray("before"));
    // Exactly one file may remain, the planted one. Hidden files are counted too, so any temporary
    // file left by the failed write would fail this check.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace
} // namespace vexlow
