/*
 * Tests the per-cell readers that turn spreadsheet text into dates, amounts, NI numbers, pay types
 * and pay periods, each returning either a value or a problem text. It also tests the column
 * mapping that matches headings to import fields. Most cases are tables of input and expected
 * result checked in a loop, with the input printed on failure. The mapping tests check that the
 * app's own export header maps fully and that common payroll headings are recognised. They also
 * check that choices saved as JSON are applied again by heading to a file whose columns come in
 * another order.
 */
#include "core/data_management/employee_csv_export.h"
#include "core/employee_import/column_mapping.h"
#include "core/employee_import/import_values.h"
#include "core/models/stored_codes.h"

#include "support/text_lists.h"

#include <gtest/gtest.h>

namespace vexlow {
namespace {

// Passed to every date read, so the results do not depend on the clock.
const QDate kToday(2026, 5, 1);

TEST(ImportValuesTest, DatesAreReadDayFirstInEveryFormSpreadsheetsWrite) {
    const struct {
        const char* text;
        bool date1904;
        std::optional<QDate> date;
    } cases[] = {
        {"03/04/2026", false, QDate(2026, 4, 3)},
        {"3/4/26", false, QDate(2026, 4, 3)},
        {"31-12-1985", false, QDate(1985, 12, 31)},
        {"1.2.85", false, QDate(1985, 2, 1)},
        {"5/6/36", false, QDate(2036, 6, 5)},
        {"5/6/37", false, QDate(1937, 6, 5)},
        {"2026-04-03", false, QDate(2026, 4, 3)},
        {"1985-03-12T00:00:00.000", false, QDate(1985, 3, 12)},
        {"01/02/2020 00:00:00", false, QDate(2020, 2, 1)},
        {"45000", false, QDate(2023, 3, 15)},
        {"43538", true, QDate(2023, 3, 15)},
        {"12/31/2026", false, std::nullopt},
        {"30/02/2026", false, std::nullopt},
        {"60", false, std::nullopt},
        {"soon", false, std::nullopt},
        {"2026/04/03", false, std::nullopt},
    };
    // Each case checks that the value matches and that a problem is set exactly when no date comes
    // back. Two-digit years split between 36 and 37 here. A month-first form is rejected rather
    // than swapped, and a year-first form with slashes is refused. A bare number is a spreadsheet
    // serial: 45000 in the 1900 system and 43538 in the 1904 system give the same day, 1462 apart.
    for (const auto& c : cases) {
        const CellValue<QDate> read = import_values::date(QString::fromUtf8(c.text), c.date1904, kToday);
        EXPECT_EQ(read.value, c.date) << c.text;
        EXPECT_EQ(read.problem.isEmpty(), c.date.has_value()) << c.text;
    }
    // Serial 60 in the 1900 system is refused, with a problem saying that day never was.
    EXPECT_TRUE(import_values::date(QStringLiteral("60"), false, kToday)
                    .problem.contains(QLatin1String("never was")));
}

TEST(ImportValuesTest, AmountsWithPoundsAndSeparatorsButNeverNegative) {
    const struct {
        const char* text;
        std::optional<double> amount;
        const char* problem;
    } cases[] = {
        {"£12.50", 12.5, ""},
        {"12,500", 12500, ""},
        {"£ 1,234,567.89", 1234567.89, ""},
        {"30000", 30000, ""},
        {"0", 0, ""},
        {"-5", std::nullopt, "negative"},
        {"£-12.00", std::nullopt, "negative"},
        {"(100)", std::nullopt, "negative"},
        {"12,50", std::nullopt, "not an amount"},
        {"1,00,000", std::nullopt, "not an amount"},
        {"ten", std::nullopt, "not an amount"},
        {"nan", std::nullopt, "not an amount"},
    };
    // Pound signs, spaces and comma thousands separators are accepted. A comma before two digits,
    // or grouping other than in threes, is not an amount, and minus signs and accounting brackets
    // count as negative. An empty expected problem matches any text, so valid cases check only the
    // value.
    for (const auto& c : cases) {
        const CellValue<double> read = import_values::amount(QString::fromUtf8(c.text));
        EXPECT_EQ(read.value, c.amount) << c.text;
        EXPECT_TRUE(read.problem.contains(QLatin1String(c.problem)))
            << c.text << ": " << read.problem.toStdString();
    }
}

TEST(ImportValuesTest, NiNumbersHaveHmrcsFormAndNoPrefixItNeverIssues) {
    const struct {
        const char* text;
        const char* stored;
    } cases[] = {
        {"AB 12 34 56 C", "AB123456C"}, {"ab123456d", "AB123456D"}, {"JZ123456A", "JZ123456A"},
        {"AB123456E", nullptr},         {"AB12345C", nullptr},      {"A1123456C", nullptr},
        {"DA123456A", nullptr},         {"FA123456A", nullptr},     {"IA123456A", nullptr},
        {"QA123456A", nullptr},         {"UA123456A", nullptr},     {"VA123456A", nullptr},
        {"AD123456A", nullptr},         {"AF123456A", nullptr},     {"AI123456A", nullptr},
        {"AO123456A", nullptr},         {"AQ123456A", nullptr},     {"AU123456A", nullptr},
        {"AV123456A", nullptr},         {"BG123456A", nullptr},     {"GB123456A", nullptr},
        {"KN123456A", nullptr},         {"NK123456A", nullptr},     {"NT123456A", nullptr},
        {"TN123456A", nullptr},         {"ZZ123456A", nullptr},
    };
    // Spaces are removed and letters upper-cased before storing. A suffix outside A to D, too few
    // digits, a digit in the prefix, and prefixes with certain first letters, second letters or
    // whole pairs are all rejected with a problem.
    for (const auto& c : cases) {
        const CellValue<QString> read = import_values::niNumber(QString::fromUtf8(c.text));
        EXPECT_EQ(read.value, c.stored ? std::optional<QString>(QString::fromUtf8(c.stored)) : std::nullopt)
            << c.text;
        EXPECT_EQ(read.problem.isEmpty(), c.stored != nullptr) << c.text;
    }
}

TEST(ImportValuesTest, PayTypesAndPeriodsInPayrollWords) {
    // Payroll words, stored codes and any letter case are accepted; an unknown word such as
    // piecework returns a problem instead of a value.
    EXPECT_EQ(import_values::payType(QStringLiteral("Salaried")).value, QString(codes::kPaySalary));
    EXPECT_EQ(import_values::payType(QStringLiteral("day_rate")).value, QString(codes::kPayDayRate));
    EXPECT_EQ(import_values::payType(QStringLiteral("Hourly")).value, QString(codes::kPayHourly));
    EXPECT_FALSE(import_values::payType(QStringLiteral("piecework")).problem.isEmpty());
    EXPECT_EQ(import_values::payPeriod(QStringLiteral("Yearly")).value, QString(codes::kPeriodAnnual));
    EXPECT_EQ(import_values::payPeriod(QStringLiteral("fortnightly")).value,
              QString(codes::kPeriodFortnightly));
    EXPECT_FALSE(import_values::payPeriod(QStringLiteral("4-weekly")).problem.isEmpty());
}

TEST(ColumnMappingTest, EveryHeaderOfTheOwnExportAndOfPayrollExportsFindsItsField) {
    // The export's text for no rows is taken as its header line and split on commas into headings.
    const QStringList exportHeader =
        QString::fromUtf8(EmployeeCsvExport::csvText({})).split(QLatin1Char(','));
    const ColumnMapping own = ColumnMapping::fromHeaders(exportHeader);
    for (int column = 0; column < exportHeader.size(); ++column)
        EXPECT_NE(own.columns.at(column), ImportField::Ignore) << exportHeader.at(column).toStdString();
    EXPECT_TRUE(own.missingRequired().isEmpty())
        << own.missingRequired().join(QStringLiteral(", ")).toStdString();

    const struct {
        const char* header;
        ImportField field;
    } payroll[] = {
        {"Surname", ImportField::LastName},
        {"Forename", ImportField::FirstName},
        {"First name", ImportField::FirstName},
        {"NI number", ImportField::NiNumber},
        {"NINO", ImportField::NiNumber},
        {"National Insurance Number", ImportField::NiNumber},
        {"DOB", ImportField::DateOfBirth},
        {"Date of birth", ImportField::DateOfBirth},
        {"Payroll ID", ImportField::EmployeeNumber},
        {"Employee number", ImportField::EmployeeNumber},
        {"Works number", ImportField::EmployeeNumber},
        {"Job title", ImportField::JobTitle},
        {"Start date", ImportField::StartDate},
        {"Annual salary", ImportField::AnnualSalary},
        {"Salary", ImportField::AnnualSalary},
        {"Hourly rate", ImportField::HourlyRate},
        {"Rate", ImportField::PayRate},
        {"Hours", ImportField::HoursPerWeek},
        {"Contracted hours", ImportField::HoursPerWeek},
        {"E-mail", ImportField::Email},
        {" POST CODE ", ImportField::Postcode},
        {"Day rate (£)", ImportField::DayRate},
        {"Shoe size", ImportField::Ignore},
    };
    // Case and surrounding spaces do not matter, symbols in brackets are tolerated, and an unknown
    // heading maps to Ignore.
    for (const auto& c : payroll)
        EXPECT_EQ(import_fields::fromHeader(QString::fromUtf8(c.header)), c.field) << c.header;
}

TEST(ColumnMappingTest, RequiredFieldsPayAndChoicesRememberedByHeader) {
    const QStringList header =
        test::strings({"Forename", "Surname", "Salary", "Hourly rate", "Role", "Code"});
    // Salary comes before Hourly rate and takes the pay field, leaving Start date as the only
    // required field not found.
    ColumnMapping mapping = ColumnMapping::fromHeaders(header);
    EXPECT_EQ(mapping.columns.at(3), ImportField::Ignore); // one pay column only
    EXPECT_EQ(mapping.missingRequired(), test::strings({"Start date"}));

    mapping.columns[4] = ImportField::Department;
    mapping.columns[5] = ImportField::EmployeeNumber;
    mapping.payMeaning = QString(codes::kPayDayRate);
    const QString remembered = mapping.toJson(header);
    // The saved JSON is applied by heading, not position. The new file reorders the columns, drops
    // both pay headings and adds Start, which maps by its own heading, and the day-rate meaning of
    // pay carries over.
    const ColumnMapping next = ColumnMapping::fromHeaders(
        test::strings({"Code", "Forename", "Surname", "Role", "Start"}), remembered);
    EXPECT_EQ(next.columns,
              (QList<ImportField>{ImportField::EmployeeNumber, ImportField::FirstName, ImportField::LastName,
                                  ImportField::Department, ImportField::StartDate}));
    EXPECT_EQ(next.payMeaning, QString(codes::kPayDayRate));

    // A second column mapped to First name makes duplicatedField return that field's display name.
    mapping.columns[4] = ImportField::FirstName;
    EXPECT_EQ(mapping.duplicatedField(), QStringLiteral("First name"));
}

} // namespace
} // namespace vexlow
