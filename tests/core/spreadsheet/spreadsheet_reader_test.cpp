/*
 * Tests readSpreadsheet on CSV text and xlsx workbooks written into a temporary folder, and
 * dateFromSerial on spreadsheet day numbers. CSV cases cover delimiter detection, encodings,
 * quoting, padding, blank-row skipping and row numbering. Workbook cases cover sheet choice, how
 * each kind of cell is rendered under both string storage forms, and both date systems. The last
 * test checks that oversized, malformed or foreign files are refused with an InvalidArgumentError
 * whose message names the reason.
 */
#include "core/errors.h"
#include "core/spreadsheet/serial_date.h"
#include "core/spreadsheet/spreadsheet_file.h"
#include "support/workbook_files.h"

#include "support/text_lists.h"
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include <gtest/gtest.h>

namespace vexlow {
namespace {

using test::WorkbookRow;
using test::WorkbookSheet;

// Each test gets its own QTemporaryDir, removed with the fixture. write stores bytes there and
// returns the path, while path only names a file for helpers that write it themselves.
class SpreadsheetReaderTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // With an empty sheet name and no chosen separator, the reader picks the first sheet and
    // detects the delimiter, as the tests below expect.
    static SpreadsheetContent read(const QString& path, const QString& sheet = {}) {
        return readSpreadsheet({path, sheet, std::nullopt});
    }

    // The refusal's message, or a failure when the file is read.
    static QString refusal(const QString& path) {
        try {
            read(path);
        } catch (const InvalidArgumentError& error) {
            return error.message();
        }
        // Reached only when read returns normally; any other exception type passes straight
        // through to the test.
        ADD_FAILURE() << "read " << path.toStdString();
        return {};
    }

    QTemporaryDir m_dir;
};

// Rows exclude the header line. Short rows are padded with empty cells to the header's width, so
// "1" under A,B,C becomes three cells. Rows that are blank or hold only empty fields, like ",,",
// are skipped. Quoted fields keep commas, doubled quotes and CR LF breaks.
TEST_F(SpreadsheetReaderTest, CsvAsSpreadsheetsAndPayrollPackagesWriteIt) {
    struct Case {
        const char* name;
        QByteArray bytes;
        char delimiter;
        std::vector<std::initializer_list<const char*>> rows;
    };
    const QList<Case> cases = {
        {"utf-8 with mark, CR LF, trailing line",
         "\xEF\xBB\xBFName,Rate\r\nAda,\xC2\xA3"
         "12.50\r\n",
         ',',
         {{"Ada", "£12.50"}}},
        {"windows-1252 pound and dash",
         "Name,Rate\nAda,\xA3"
         "12.50\x96x\n",
         ',',
         {{"Ada", "£12.50–x"}}},
        {"semicolons", "Name;Rate;Town\nAda;12,50;Leeds", ';', {{"Ada", "12,50", "Leeds"}}},
        {"tabs", "Name\tRate\nAda\t12", '\t', {{"Ada", "12"}}},
        {"quotes doubled, breaks inside",
         "Name,Note\n\"Stone, Ada\",\"said \"\"hi\"\"\r\nthen left\"\nBo,x\n",
         ',',
         {{"Stone, Ada", "said \"hi\"\r\nthen left"}, {"Bo", "x"}}},
        {"short rows padded, blank rows skipped",
         "A,B,C\n\n1\n,,\n2,3,4\n\n",
         ',',
         {{"1", "", ""}, {"2", "3", "4"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same in.csv; opening it WriteOnly truncates the previous case's
        // bytes.
        const SpreadsheetContent content = read(write(QStringLiteral("in.csv"), c.bytes));
        EXPECT_FALSE(content.isWorkbook);
        EXPECT_EQ(content.delimiter, QLatin1Char(c.delimiter));
        QList<QStringList> rows;
        for (const SheetRow& row : content.table.rows)
            rows.append(row.cells);
        QList<QStringList> expected;
        for (const auto& row : c.rows)
            expected.append(test::strings(row));
        EXPECT_EQ(rows, expected);
    }
}

// Row numbers count records, not physical lines. The two blank lines are rows 1 and 2 and the
// header is row 3. Ada is row 4, though its quoted text spans two lines, the blank line is row 5
// and Bo is row 6.
TEST_F(SpreadsheetReaderTest, CsvRowsKeepTheNumbersASpreadsheetShows) {
    const SpreadsheetContent content =
        read(write(QStringLiteral("in.csv"), "\n\nName,Note\n\"Ada\",\"two\nlines\"\n\nBo,x\n"));
    EXPECT_EQ(content.table.header, test::strings({"Name", "Note"}));
    ASSERT_EQ(content.table.rows.size(), 2);
    EXPECT_EQ(content.table.rows.at(0).number, 4);
    EXPECT_EQ(content.table.rows.at(1).number, 6);
}

// Forcing a comma on semicolon text leaves the whole header line as a single cell.
TEST_F(SpreadsheetReaderTest, ChosenSeparatorWinsOverTheDetectedOne) {
    const QString file = write(QStringLiteral("in.csv"), "Name;Rate\nAda;12\n");
    const SpreadsheetContent content = readSpreadsheet({file, {}, QLatin1Char(',')});
    EXPECT_EQ(content.table.header, test::strings({"Name;Rate"}));
}

// The workbook is written once with shared strings and once with inline strings, and both must
// read the same. The empty row is skipped but still counted, so the Leeds row is number 4. Numbers
// print in their shortest form (0.1 + 0.2 shows as 0.3), booleans become TRUE and FALSE, and a
// null cell becomes an empty string.
TEST_F(SpreadsheetReaderTest, WorkbookCellsOfEveryKindOnTheChosenSheet) {
    const QList<WorkbookSheet> sheets = {
        {QStringLiteral("Cover"), {{QStringLiteral("not this one")}}},
        {QStringLiteral("Staff"),
         {{QStringLiteral("Name"), QStringLiteral("Born"), QStringLiteral("Rate"), QStringLiteral("Active"),
           QStringLiteral("Town")},
          {QStringLiteral("Ada £"), QDate(1985, 3, 4), 12.5, true, QVariant()},
          {},
          {QVariant(), QVariant(), 0.1 + 0.2, false, QStringLiteral("Leeds")}}},
    };
    for (const bool inlineStrings : {false, true}) {
        SCOPED_TRACE(inlineStrings ? "inline strings" : "shared strings");
        const QString file = path(QStringLiteral("staff.xlsx"));
        test::writeWorkbook(file, sheets, inlineStrings);
        const SpreadsheetContent content = read(file, QStringLiteral("Staff"));
        EXPECT_TRUE(content.isWorkbook);
        EXPECT_EQ(content.sheetNames, test::strings({"Cover", "Staff"}));
        EXPECT_EQ(content.table.header, test::strings({"Name", "Born", "Rate", "Active", "Town"}));
        ASSERT_EQ(content.table.rows.size(), 2);
        EXPECT_EQ(content.table.rows.at(0).cells, test::strings({"Ada £", "1985-03-04", "12.5", "TRUE", ""}));
        EXPECT_EQ(content.table.rows.at(1).number, 4);
        EXPECT_EQ(content.table.rows.at(1).cells, test::strings({"", "", "0.3", "FALSE", "Leeds"}));
        EXPECT_EQ(read(file).sheet, QStringLiteral("Cover"));
    }
}

// Cells styled s="1" are read as dates, and row 1 is the header, so rows.at(0) holds serial 59. In
// the 1900 system 59 and 61 are 28 February and 1 March, and 0 has no date, so it stays as the
// number. With date1904 set, 59 is 29 February 1904 and 0 is 1 January 1904.
TEST_F(SpreadsheetReaderTest, DateCellsInBothDateSystems) {
    const QByteArray cells = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Day</t></is></c></row>"
                             "<row r=\"2\"><c r=\"A2\" s=\"1\"><v>59</v></c></row>"
                             "<row r=\"3\"><c r=\"A3\" s=\"1\"><v>61</v></c></row>"
                             "<row r=\"4\"><c r=\"A4\" s=\"1\"><v>0</v></c></row>";
    const QString in1900 = path(QStringLiteral("1900.xlsx"));
    test::writeZip(in1900, test::handMadeWorkbook(cells));
    const SheetTable table1900 = read(in1900).table;
    EXPECT_FALSE(table1900.date1904);
    EXPECT_EQ(table1900.rows.at(0).cells.first(), QStringLiteral("1900-02-28"));
    EXPECT_EQ(table1900.rows.at(1).cells.first(), QStringLiteral("1900-03-01"));
    EXPECT_EQ(table1900.rows.at(2).cells.first(), QStringLiteral("0")); // no day 0: left as the number

    const QString in1904 = path(QStringLiteral("1904.xlsx"));
    test::writeZip(in1904, test::handMadeWorkbook(cells, "date1904=\"1\""));
    const SheetTable table1904 = read(in1904).table;
    EXPECT_TRUE(table1904.date1904);
    EXPECT_EQ(table1904.rows.at(0).cells.first(), QStringLiteral("1904-02-29"));
    EXPECT_EQ(table1904.rows.at(2).cells.first(), QStringLiteral("1904-01-01"));
}

// Fractions of a day are dropped, as 45000.75 shows. The systems differ by 1462 days, so 45000 and
// 43538 both give 15 March 2023. Serial 60 in 1900, serial 0 in 1900, negatives and 3e6 give no
// date.
TEST(SerialDateTest, BothSystemsAroundThePhantomLeapDay) {
    struct Case {
        double serial;
        bool date1904;
        std::optional<QDate> date;
    };
    const Case cases[] = {
        {1, false, QDate(1900, 1, 1)},  {59, false, QDate(1900, 2, 28)},       {60, false, std::nullopt},
        {61, false, QDate(1900, 3, 1)}, {45000.75, false, QDate(2023, 3, 15)}, {0, false, std::nullopt},
        {0, true, QDate(1904, 1, 1)},   {43538, true, QDate(2023, 3, 15)},     {-1, true, std::nullopt},
        {3e6, false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dateFromSerial(c.serial, c.date1904), c.date) << c.serial << (c.date1904 ? " (1904)" : "");
}

// A zero-filled entry of 129 MB compresses to under 1 MB, so the 128 MB limit must be applied to
// the expanded size, not the file size. The CSV is resized to 200 MB without writing its data, and
// the 64 MB limit refuses it.
TEST_F(SpreadsheetReaderTest, HostileAndForeignFilesAreRefusedWithTheReason) {
    const QString bomb = path(QStringLiteral("bomb.xlsx"));
    test::writeZeroFilledZip(bomb, QStringLiteral("xl/_rels/workbook.xml.rels"), 129LL * 1024 * 1024);
    EXPECT_LT(QFile(bomb).size(), 1024 * 1024);
    EXPECT_TRUE(refusal(bomb).contains(QLatin1String("expands past 128 MB")));

    const QString entities = path(QStringLiteral("entities.xlsx"));
    test::writeZip(entities,
                   test::handMadeWorkbook(
                       "<row r=\"1\"><c t=\"inlineStr\"><is><t>&a;</t></is></c></row>", {},
                       "<!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"));
    EXPECT_TRUE(refusal(entities).contains(QLatin1String("declares a document type")));

    const QString wide = path(QStringLiteral("wide.xlsx"));
    test::writeZip(wide, test::handMadeWorkbook("<row r=\"1\"><c r=\"XFD1\"><v>1</v></c></row>"));
    EXPECT_TRUE(refusal(wide).contains(QLatin1String("too large")));

    const QString huge = path(QStringLiteral("huge.csv"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Name,Rate\n");
        ASSERT_TRUE(file.resize(200LL * 1024 * 1024));
    }
    EXPECT_TRUE(refusal(huge).contains(QLatin1String("larger than 64 MB")));

    // Bytes of other formats, an .xls file, a zip with no workbook parts and a zip header followed
    // by junk are each refused with a message naming the format expected. A quote that never
    // closes and an empty file get messages of their own.
    EXPECT_TRUE(refusal(write(QStringLiteral("photo.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)))
                    .contains(QLatin1String("neither a CSV file nor an Excel workbook")));
    EXPECT_TRUE(
        refusal(write(QStringLiteral("old.xls"), QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", 10)))
            .contains(QLatin1String(".xls")));
    const QString otherZip = path(QStringLiteral("other.zip"));
    test::writeZip(otherZip, {{QStringLiteral("hello.txt"), "hello"}});
    EXPECT_TRUE(refusal(otherZip).contains(QLatin1String("not an Excel workbook")));
    EXPECT_TRUE(refusal(write(QStringLiteral("torn.xlsx"), QByteArray("PK\x03\x04garbage", 11)))
                    .contains(QLatin1String("Excel workbook")));
    EXPECT_TRUE(
        refusal(write(QStringLiteral("open.csv"), "Name\n\"Ada\n")).contains(QLatin1String("never closes")));
    EXPECT_TRUE(refusal(write(QStringLiteral("empty.csv"), {})).contains(QLatin1String("empty")));
}

} // namespace
} // namespace vexlow
