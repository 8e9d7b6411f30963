/*
 * Tests EmployeeCsvExport in three layers: the suggested file name, the csvText encoding of rows,
 * and exportTo writing one company's employees from the fixture database to a file. The text tests
 * pass a single Row through csvText and compare only the data line after the header, so each case
 * checks the encoding of one field on its own. The file tests seed employees and employment
 * records with raw SQL through the fixture. They then compare the exact bytes written, including
 * CRLF line endings, row order and which employees are left out.
 */
#include "data_management_fixture.h"

#include "core/data_management/employee_csv_export.h"
#include "core/errors.h"

#include <QTemporaryDir>

namespace vexlow::test {
namespace {

// The 22 column names in export order, with no line break at the end. Each expected output starts
// with it, followed by CRLF only when rows follow.
const QByteArray kHeader =
    "Employee Number,First Name,Last Name,Preferred Name,Date of Birth,NI Number,Address Line 1,"
    "Address Line 2,Town,County,Postcode,Phone,Email,Job Title,Department,Pay Type,Pay Rate,Pay Period,"
    "Contracted Hours/Week,Employer Pension %,Start Date,End Date";

TEST(EmployeeCsvFileNameTest, ReplacesCharactersThatFileNamesCannotHold) {
    const QDate day(2025, 4, 6);
    // Both the slash and the colon become underscores, and the space after the colon is kept, so
    // "A/B: Ltd" gives "A_B_ Ltd".
    EXPECT_EQ(EmployeeCsvExport::suggestedFileName(QStringLiteral("A/B: Ltd"), day),
              QStringLiteral("A_B_ Ltd_employees_20250406.csv"));
    EXPECT_EQ(EmployeeCsvExport::suggestedFileName(QStringLiteral("a\\b/c:d*e?f\"g<h>i|j & Sons"), day),
              QStringLiteral("a_b_c_d_e_f_g_h_i_j & Sons_employees_20250406.csv"));
}

// One row with only the first name set: the line is an empty first field, the value, then 20 empty fields.
QByteArray lineWithFirstName(const QVariant& value) {
    // The row holds only first_name, yet the line still has all 22 fields. Columns come from the
    // header's order, and keys missing from the row are written as empty fields.
    const QByteArray text = EmployeeCsvExport::csvText({Row{{QStringLiteral("first_name"), value}}});
    // Cuts off the header at the first CRLF. With one row nothing follows the data line, because
    // lines are joined by CRLF with none after the last.
    return text.mid(text.indexOf("\r\n") + 2);
}

// Fields are quoted only for a comma, a double quote, LF or CR, with inner quotes doubled. Text
// starting with =, @, +, -, tab or CR gets a leading apostrophe, and the result is still quoted if
// it needs it; tab alone does not force quotes. Doubles always carry a decimal point, never an
// exponent, and use the shortest digits that read back exactly. Integers get no ".0", and a null
// string or an invalid QVariant gives an empty field.
TEST(EmployeeCsvTextTest, QuotesOnlyWhatNeedsItDisarmsFormulasAndWritesNumbersInShortestForm) {
    const struct {
        QVariant value;
        QByteArray field;
    } cases[] = {
        {QStringLiteral("Smith, Jones"), "\"Smith, Jones\""},
        {QStringLiteral("Jim \"Jimbo\" Hall"), "\"Jim \"\"Jimbo\"\" Hall\""},
        {QStringLiteral("line\nbreak"), "\"line\nbreak\""},
        {QStringLiteral("carriage\rreturn"), "\"carriage\rreturn\""},
        {QStringLiteral("Zoë Ørsted"), "Zo\xc3\xab \xc3\x98rsted"},
        // Text cells a spreadsheet would run as formulas are written as text; numbers keep their sign.
        {QStringLiteral("=HYPERLINK(\"http://x\",\"Pay\")"), "\"'=HYPERLINK(\"\"http://x\"\",\"\"Pay\"\")\""},
        {QStringLiteral("@SUM(A1)"), "'@SUM(A1)"},
        {QStringLiteral("+44 7700 900001"), "'+44 7700 900001"},
        {QStringLiteral("-5+cmd|' /C calc'!A0"), "'-5+cmd|' /C calc'!A0"},
        {QStringLiteral("\t=1+1"), "'\t=1+1"},
        {QStringLiteral("\r=1+1"), "\"'\r=1+1\""},
        {QByteArray("=1+1"), "'=1+1"},
        {QStringLiteral("a=b"), "a=b"},
        {QStringLiteral("O'Neil-Smith"), "O'Neil-Smith"},
        {QString(), ""},
        {-12.5, "-12.5"},
        {40.0, "40.0"},
        {37.5, "37.5"},
        {100000.0, "100000.0"}, // a salary, never "1e+05"
        {1000000.0, "1000000.0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {QVariant::fromValue<qint64>(7), "7"},
        {QVariant(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        // One leading comma for the empty Employee Number field, then the field, then 20 commas
        // for the remaining empty columns.
        EXPECT_EQ(lineWithFirstName(c.value), "," + c.field + QByteArray(20, ','));
    }
}

// With no rows the output is exactly the header, with no CRLF after it.
TEST(EmployeeCsvTextTest, HeaderAloneWhenThereAreNoRows) {
    EXPECT_EQ(EmployeeCsvExport::csvText({}), kHeader);
}

class EmployeeCsvExportFileTest : public DataManagementFixture {
protected:
    // Employees are numbered E1, E2, ... in insertion order, and their NI numbers carry the same
    // digit. This is how the expected lines below are matched to inserts.
    qint64 addEmployee(const char* first, const char* last, bool active = true) {
        db().execute(QStringLiteral("INSERT INTO employees (employee_number, first_name, last_name, "
                                    "ni_number, town, is_active) VALUES (?, ?, ?, ?, ?, ?)"),
                     {QStringLiteral("E%1").arg(++m_number), QString::fromUtf8(first),
                      QString::fromUtf8(last), QStringLiteral("QQ12345%1C").arg(m_number),
                      QStringLiteral("Leeds"), active ? 1 : 0});
        return db().lastInsertId();
    }
    // Every record is hourly and weekly, starting and effective 2024-01-15. The end date is NULL
    // unless one is given.
    void addRecord(qint64 employee, qint64 company, const char* job, double rate, bool current = true,
                   const QVariant& endDate = {}) {
        db().execute(
            QStringLiteral("INSERT INTO employment_records (employee_id, company_id, job_title, pay_type, "
                           "pay_rate, pay_period, start_date, end_date, effective_date, is_current) "
                           "VALUES (?, ?, ?, 'hourly', ?, 'weekly', '2024-01-15', ?, '2024-01-15', ?)"),
            {employee, company, QString::fromUtf8(job), rate, endDate, current ? 1 : 0});
    }

private:
    int m_number = 0;
};

// Only Anna, Bea and Zoe are exported. Leo is inactive, Bo has records only at Birch, and Bea's
// old non-current record and Anna's Birch record are skipped. Rows come out ordered by last name,
// then first name.
TEST_F(EmployeeCsvExportFileTest, WritesActiveEmployeesWithACurrentRecordAtTheCompanyByName) {
    const qint64 alder = insertCompany(QStringLiteral("Alder Construction Ltd"));
    const qint64 birch = insertCompany(QStringLiteral("Birch Joinery Ltd"));
    const qint64 young = addEmployee("Zoe", "Young");
    addRecord(young, alder, "Roofer, senior", 21.0);
    const qint64 adams = addEmployee("Bea", "Adams");
    addRecord(adams, alder, "Labourer", 12.5, false); // an old pay version
    addRecord(adams, alder, "Site \"lead\"", 14.25);
    const qint64 anna = addEmployee("Anna", "Adams");
    addRecord(anna, alder, "Joiner", 40.0, true, QStringLiteral("2025-03-31"));
    addRecord(anna, birch, "Joiner", 19.0);                              // at another company
    addRecord(addEmployee("Leo", "Left", false), alder, "Roofer", 18.0); // no longer active
    addRecord(addEmployee("Bo", "Birch"), birch, "Glazier", 17.0);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("alder.csv"));
    // The file already exists. The expected bytes hold nothing of "an older export", so exportTo
    // replaces the whole file rather than appending.
    writeFile(path, "an older export");

    // The return value is the number of employee rows written, not counting the header.
    EXPECT_EQ(EmployeeCsvExport::exportTo(db(), alder, path), 3);

    // The contracted hours of 40.0 and employer pension of 3.0 appear on every row although
    // addRecord sets neither.
    const QByteArray expected =
        kHeader + "\r\n" +
        "E3,Anna,Adams,,,QQ123453C,,,Leeds,,,,,Joiner,,hourly,40.0,weekly,40.0,3.0,2024-01-15,2025-03-31\r\n"
        "E2,Bea,Adams,,,QQ123452C,,,Leeds,,,,,\"Site "
        "\"\"lead\"\"\",,hourly,14.25,weekly,40.0,3.0,2024-01-15,\r\n"
        "E1,Zoe,Young,,,QQ123451C,,,Leeds,,,,,\"Roofer, senior\",,hourly,21.0,weekly,40.0,3.0,2024-01-15,";
    EXPECT_EQ(fileBytes(path), expected);
}

TEST_F(EmployeeCsvExportFileTest, UnwritablePathFailsWithTheReason) {
    const qint64 alder = insertCompany(QStringLiteral("Alder Construction Ltd"));
    const QTemporaryDir folder;
    // The "missing" subfolder does not exist, so the file cannot be created.
    const QString path = folder.filePath(QStringLiteral("missing/alder.csv"));
    // The failure surfaces as InvalidArgumentError rather than a silent false.
    EXPECT_THROW(EmployeeCsvExport::exportTo(db(), alder, path), InvalidArgumentError);
    // No file is left at the path after the failure.
    EXPECT_TRUE(fileBytes(path).isEmpty());
}

} // namespace
} // namespace vexlow::test
