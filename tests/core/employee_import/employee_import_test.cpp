/*
 * Tests employee import from spreadsheet files: reading a file into a sheet, planning each row
 * against the database, and running the plan to write employees, pay records and audit rows. The
 * fixture writes raw bytes into a temporary directory, reads them back, maps columns from the
 * header and plans with a fixed today. Every test therefore follows the order file, sheet, plan,
 * run. The tests cover a round trip of the app's own export, rejected rows with their reasons and
 * error file, and known people being skipped or updated. They also check that a cancelled or
 * failed run leaves the database unchanged.
 */
#include "core/costing/employment_cost_inputs.h"
#include "core/data_management/employee_csv_export.h"
#include "core/database/record_writer.h"
#include "core/demo_data/demo_data_service.h"
#include "core/employee_import/employee_import_service.h"
#include "core/employee_import/import_error_file.h"
#include "core/employee_import/import_mapping_store.h"
#include "core/models/company.h"
#include "core/models/company_defaults.h"
#include "core/spreadsheet/spreadsheet_file.h"
#include "core/state/company_defaults_versions.h"
#include "support/database_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

namespace vexlow::test {
namespace {

// A fixed today keeps date checks repeatable. planFor passes it as settings.today and as the
// default pay-change day.
const QDate kToday(2026, 5, 1);

class EmployeeImportTest : public DatabaseFixture {
protected:
    // Inserts a company and then its defaults row. Resetting the defaults' id keeps a copy taken
    // from another company from carrying that row's id into the insert, and companyId ties the row
    // to the new company.
    static qint64 addCompany(const QString& name, CompanyDefaults defaults) {
        Company company;
        company.name = name;
        const qint64 id = insertRow(db(), QStringLiteral("companies"), company.toMap());
        defaults.id.reset();
        defaults.companyId = id;
        insertRow(db(), QStringLiteral("company_defaults"), defaults.toMap());
        return id;
    }

    // Distinct values for hours, pension, holiday and travel let tests see which stored terms came
    // from the company's defaults.
    static CompanyDefaults plainDefaults() {
        CompanyDefaults defaults;
        defaults.defaultWeeklyHours = 37.5;
        defaults.defaultEmployerPensionPct = 5;
        defaults.defaultHolidayEntitlement = 33;
        defaults.defaultTravel = 250;
        defaults.effectiveDate = QDateTime(QDate(2024, 4, 6), QTime(0, 0));
        return defaults;
    }

    // Writes the bytes unchanged, so a test controls the exact encoding, separators and line
    // endings the reader must handle.
    QString writeFile(const QString& name, const QByteArray& bytes) const {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static SheetTable sheetOf(const QString& path) { return readSpreadsheet({path, {}, std::nullopt}).table; }

    // Columns are mapped from headings alone, so each test file's headings must be ones
    // fromHeaders recognises. With updateExisting left false, known people come out as Skip.
    static ImportPlan planFor(qint64 companyId, const SheetTable& sheet, bool updateExisting = false,
                              const QDate& payChangeFrom = kToday) {
        ImportSettings settings;
        settings.mapping = ColumnMapping::fromHeaders(sheet.header);
        settings.updateExisting = updateExisting;
        settings.payChangeFrom = payChangeFrom;
        settings.today = kToday;
        return planEmployeeImport(db(), companyId, sheet, settings);
    }

    // Every row of every table, so "exactly as it was" can be compared.
    static QList<Rows> databaseDump() {
        // Lists tables by name from sqlite_master and reads each in rowid order. Two dumps compare
        // equal only if every row of every table matches in content and order.
        QList<Rows> dump;
        for (const Row& table :
             db().query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                       "ORDER BY name")))
            dump.append(db().query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid")
                                       .arg(table.value(QStringLiteral("name")).toString())));
        return dump;
    }

    // Converts each reason to std::string so gtest can print the whole list when a comparison
    // fails.
    static QList<std::pair<ImportOutcome, std::string>> outcomes(const ImportPlan& plan) {
        QList<std::pair<ImportOutcome, std::string>> list;
        for (const ImportRowPlan& row : plan.rows)
            list.append({row.outcome, row.reason.toStdString()});
        return list;
    }

    // Deleted with the fixture, together with every file a test wrote into it.
    QTemporaryDir m_dir;
};

// The people of a company as the export carries them, with the annual base pay in pennies, by number.
QMap<QString, QStringList> peopleOf(qint64 companyId) {
    // Keyed by employee number, so people who share a number collapse into one entry. Each
    // person's annual base pay is rounded to pennies, so two companies' pay compares exactly even
    // if the doubles differ in their last bits.
    QMap<QString, QStringList> people;
    const Rows rows = EmployeeCsvExport::read(DatabaseFixture::db(), companyId);
    const Rows records =
        DatabaseFixture::db().query(QStringLiteral("SELECT r.*, e.employee_number FROM employment_records r "
                                                   "JOIN employees e ON e.id = r.employee_id "
                                                   "WHERE r.company_id = ? AND r.is_current = 1"),
                                    {companyId});
    QMap<QString, qint64> pennies;
    // Only current employment records count, one pay figure per employee number; a person with no
    // current record gets zero from pennies.value.
    for (const Row& record : records)
        pennies.insert(record.value(QStringLiteral("employee_number")).toString(),
                       std::llround(annualBasePay(EmploymentRecord::fromMap(record)) * 100));
    for (const Row& row : rows) {
        QStringList values;
        for (auto it = row.begin(); it != row.end(); ++it)
            values.append(it.key() + QLatin1Char('=') + it.value().toString());
        const QString number = row.value(QStringLiteral("employee_number")).toString();
        values.append(QStringLiteral("pennies=") + QString::number(pennies.value(number)));
        people.insert(number, values);
    }
    return people;
}

TEST_F(EmployeeImportTest, OwnExportOfADemoCompanyComesBackAsTheSamePeopleAndPay) {
    DemoDataService::install(db());
    // MIN(id) picks the first company the demo install created. The export must carry ten people
    // for the comparison to mean anything.
    const qint64 demoId = *firstIntValue(db().query(QStringLiteral("SELECT MIN(id) FROM companies")));
    const QString exported = m_dir.filePath(QStringLiteral("export.csv"));
    ASSERT_EQ(EmployeeCsvExport::exportTo(db(), demoId, exported), 10);
    // The empty company copies the demo company's defaults in force, so the terms the export lacks
    // are filled with the same values on both sides.
    const qint64 emptyId = addCompany(QStringLiteral("Empty Ltd"), *companyDefaultsInForce(db(), demoId));

    const ImportPlan plan = planFor(emptyId, sheetOf(exported));
    // Prints the first row's reason on failure to show why rows were not New.
    EXPECT_EQ(plan.count(ImportOutcome::New), 10) << plan.rows.first().reason.toStdString();
    const ImportRunResult result = runEmployeeImport(db(), plan);
    EXPECT_EQ(result.added, 10);

    const QMap<QString, QStringList> before = peopleOf(demoId);
    const QMap<QString, QStringList> after = peopleOf(emptyId);
    // Same employee numbers first, then each person's exported fields and pay compared one by one.
    ASSERT_EQ(after.keys(), before.keys());
    for (const QString& number : before.keys())
        EXPECT_EQ(after.value(number), before.value(number));
    // What the export does not carry comes from the company's defaults in force.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM employment_records WHERE company_id = ? AND "
                             "travel = (SELECT default_travel FROM company_defaults WHERE company_id = ?)"),
              {emptyId, emptyId}),
        10);
}

TEST_F(EmployeeImportTest, MixedSpreadsheetImportsTheGoodRowsAndListsTheBadOnesWithReasons) {
    const qint64 companyId = addCompany(QStringLiteral("Mixed Ltd"), plainDefaults());
    // Saved by a spreadsheet on Windows: Windows-1252 ("£" is A3), semicolons, CR LF.
    const QByteArray csv = "Payroll ID;Forename;Surname;DOB;NI number;Job title;Start date;Annual salary\r\n"
                           "P1;Ada;Stone;12/03/1985;AB 12 34 56 C;Joiner;2020-01-06;\xA3"
                           "32,000\r\n"
                           "P2;Bo;Reed;1990-07-01;QQ123456C;Labourer;45000;\xA3"
                           "21,500.50\r\n"
                           "P3;Cy;Ward;31/12/79;;Foreman;06/04/2021;\"\xA3"
                           "45,000.00\"\r\n"
                           "P1;Ada;Stone;12/03/1985;AB123456C;Joiner;2020-01-06;\xA3"
                           "32,000\r\n"
                           "\r\n";
    // There are four outcomes for five lines after the header, because the final empty line yields
    // no row. The last data row repeats the first person with the NI number written without
    // spaces, and is caught as the same person. Reasons count the header as row 1, so the first
    // data row is row 2.
    const SheetTable sheet = sheetOf(writeFile(QStringLiteral("staff.csv"), csv));
    const ImportPlan plan = planFor(companyId, sheet);
    EXPECT_EQ(outcomes(plan),
              (QList<std::pair<ImportOutcome, std::string>>{
                  {ImportOutcome::New, {}},
                  {ImportOutcome::Error, "NI number: starts with QQ, which HMRC never issues"},
                  {ImportOutcome::New, {}},
                  {ImportOutcome::Error, "Same person as row 2 (employee number P1)"}}));
    // Only the two New rows are written; Error rows are left out.
    EXPECT_EQ(runEmployeeImport(db(), plan).added, 2);

    const Row ada = onlyRow(
        QStringLiteral("SELECT e.date_of_birth, e.ni_number, r.* FROM employees e JOIN "
                       "employment_records r ON r.employee_id = e.id WHERE e.employee_number = 'P1'"));
    EXPECT_TRUE(
        ada.value(QStringLiteral("date_of_birth")).toString().startsWith(QLatin1String("1985-03-12")));
    // Spaces are removed from the NI number before it is stored.
    EXPECT_EQ(ada.value(QStringLiteral("ni_number")).toString(), QStringLiteral("AB123456C"));
    EXPECT_EQ(ada.value(QStringLiteral("pay_type")).toString(), QStringLiteral("salary"));
    EXPECT_EQ(ada.value(QStringLiteral("pay_period")).toString(), QStringLiteral("annual"));
    // The pound sign and thousands separator are stripped from the Windows-1252 cell, leaving
    // 32000 as an annual salary.
    EXPECT_EQ(ada.value(QStringLiteral("pay_rate")).toDouble(), 32000);
    EXPECT_TRUE(ada.value(QStringLiteral("start_date")).toString().startsWith(QLatin1String("2020-01-06")));
    EXPECT_TRUE(
        ada.value(QStringLiteral("effective_date")).toString().startsWith(QLatin1String("2020-01-06")));
    // The terms the file leaves out are the company's defaults, as the wizard fills them.
    EXPECT_EQ(ada.value(QStringLiteral("contracted_hours_per_week")).toDouble(), 37.5);
    EXPECT_EQ(ada.value(QStringLiteral("employer_pension_pct")).toDouble(), 5);
    EXPECT_EQ(ada.value(QStringLiteral("holiday_entitlement")).toDouble(), 33);
    EXPECT_EQ(ada.value(QStringLiteral("travel")).toDouble(), 250);
    // The third row's quoted salary with decimals and its day-first start date are stored as 45000
    // and the parsed day.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employment_records WHERE pay_rate = 45000 AND "
                                   "start_date LIKE '2021-04-06%'")),
              1);
    // One "created" audit row for each person, and one for each pay version, as the wizard writes them.
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM audit_log WHERE entity_type = 'employee' AND action = 'created'")),
              2);

    // The error file starts with a UTF-8 byte order mark and lists each Error row with its sheet
    // row number and reason ahead of its original cells. The pound sign read from Windows-1252
    // comes out as UTF-8, and a cell holding a comma is quoted.
    const QByteArray errorFile = importErrorsCsv(sheet, plan);
    EXPECT_TRUE(errorFile.startsWith("\xEF\xBB\xBF")) << "a spreadsheet on Windows reads UTF-8 by its mark";
    const QStringList errorLines = QString::fromUtf8(errorFile).split(QStringLiteral("\r\n"));
    EXPECT_EQ(errorLines.at(0),
              QStringLiteral("Row,Reason,Payroll ID,Forename,Surname,DOB,NI number,Job title,"
                             "Start date,Annual salary"));
    EXPECT_EQ(errorLines.at(1),
              QStringLiteral("3,\"NI number: starts with QQ, which HMRC never issues\",P2,Bo,Reed,"
                             "1990-07-01,QQ123456C,Labourer,45000,\"£21,500.50\""));
    EXPECT_TRUE(errorLines.at(2).startsWith(QLatin1String("5,Same person as row 2")));
}

TEST_F(EmployeeImportTest, RowsInErrorSayWhy) {
    const qint64 companyId = addCompany(QStringLiteral("Checks Ltd"), plainDefaults());
    // Every row but the last breaks a rule. The fifth row's empty job title does not show in its
    // reason next to the range errors, which is why the job title check gets its own file below.
    const QByteArray csv = "First name,Last name,DOB,Start date,Job title,Hourly rate,Hours,Working days\n"
                           "Ada,Stone,01/01/1990,01/01/1980,Joiner,12,40,5\n"
                           ",Reed,,01/01/2020,Joiner,12,40,5\n"
                           "Cy,Ward,,01/01/2020,Joiner,\"1,000,000\",40,5\n"
                           "Di,Hart,,01/01/2020,Joiner,-12,40,5\n"
                           "Ed,Lamb,,01/01/2020,,12,200,0\n"
                           "Fay,Moss,,2020-13-01,Joiner,12,40,5\n"
                           "Gus,Dale,,02/01/2020,Joiner,12.75,37.5,4.5\n";
    const ImportPlan plan = planFor(companyId, sheetOf(writeFile(QStringLiteral("checks.csv"), csv)));
    EXPECT_EQ(
        outcomes(plan),
        (QList<std::pair<ImportOutcome, std::string>>{
            {ImportOutcome::Error, "Start date: 01/01/1980 is before the date of birth 01/01/1990"},
            {ImportOutcome::Error, "First name: missing"},
            {ImportOutcome::Error, "Hourly rate: 1,000,000 is not a believable hourly rate"},
            {ImportOutcome::Error, "Hourly rate: -12 is negative"},
            {ImportOutcome::Error, "Contracted hours a week: 200 is out of range (0 to 168); Working days a "
                                   "week: 0 is out of range (above 0 to 7)"},
            {ImportOutcome::Error, "Start date: \"2020-13-01\" is not a date (dd/mm/yyyy)"},
            {ImportOutcome::New, {}}}));
    // An Hourly rate heading makes the pay type hourly. Rate and working days keep their decimals
    // as text, and the start date is read day first, giving day 2 of month 1.
    const ImportRowPlan& gus = plan.rows.last();
    EXPECT_EQ(gus.draft.payType, QStringLiteral("hourly"));
    EXPECT_EQ(gus.draft.text(EmployeeText::PayRate), QStringLiteral("12.75"));
    EXPECT_EQ(gus.draft.text(EmployeeText::WorkingDays), QStringLiteral("4.5"));
    EXPECT_EQ(gus.draft.startDate, QDate(2020, 1, 2));

    ImportRowPlan missingJob =
        planFor(companyId, sheetOf(writeFile(
                               QStringLiteral("job.csv"),
                               "First name,Last name,Start date,Job title,Rate\nEd,Lamb,01/01/2020,,12\n")))
            .rows.first();
    EXPECT_EQ(missingJob.reason, QStringLiteral("Job title: missing"));
    // With no pay column at all, planning fails as a whole with InvalidArgumentError instead of
    // giving each row an Error outcome.
    EXPECT_THROW(planFor(companyId, sheetOf(writeFile(QStringLiteral("nopay.csv"),
                                                      "First name,Last name,Start date,Job title\n"
                                                      "Ed,Lamb,01/01/2020,Joiner\n"))),
                 InvalidArgumentError);
}

TEST_F(EmployeeImportTest, KnownPeopleAreSkippedOrUpdatedWithANewPayVersionFromTheChosenDay) {
    const qint64 companyId = addCompany(QStringLiteral("Update Ltd"), plainDefaults());
    const QByteArray header = "Employee number,First name,Last name,Town,Job title,Start date,Hourly rate\n";
    // The first import creates E1 and E2, so the second file meets known people.
    runEmployeeImport(
        db(), planFor(companyId, sheetOf(writeFile(QStringLiteral("first.csv"),
                                                   header + "E1,Ada,Stone,Leeds,Joiner,01/02/2024,12.50\n"
                                                            "E2,Bo,Reed,York,Labourer,01/02/2024,11\n"))));
    // E1 changes town and rate and gives no start date; E2 is identical; E3 is new; E4 shares E1's
    // name but not E1's number.
    const QString second =
        writeFile(QStringLiteral("second.csv"), header + "E1,Ada,Stone,Hull,Joiner,,13.25\n"
                                                         "E2,Bo,Reed,York,Labourer,,11\n"
                                                         "E3,Cy,Ward,York,Labourer,01/05/2026,11\n"
                                                         "E4,Ada,Stone,York,Labourer,01/05/2026,11\n");
    // Without updateExisting, a known employee number yields Skip, with the number named in the
    // reason.
    EXPECT_EQ(planFor(companyId, sheetOf(second)).rows.at(0).outcome, ImportOutcome::Skip);
    EXPECT_TRUE(
        planFor(companyId, sheetOf(second)).rows.at(0).reason.contains(QLatin1String("employee number E1")));

    // With updateExisting and a chosen pay-change day, E1 is an Update because it differs and E2
    // is Unchanged because it is identical.
    const ImportPlan update = planFor(companyId, sheetOf(second), true, QDate(2026, 4, 6));
    EXPECT_EQ(update.rows.at(0).outcome, ImportOutcome::Update);
    EXPECT_EQ(update.rows.at(1).outcome, ImportOutcome::Unchanged);
    EXPECT_EQ(update.rows.at(2).outcome, ImportOutcome::New);
    // A namesake with another employee number is someone else.
    EXPECT_EQ(update.rows.at(3).outcome, ImportOutcome::New);
    const ImportRunResult result = runEmployeeImport(db(), update);
    // Added counts E3 and E4, and updated counts E1 alone.
    EXPECT_EQ(result.added, 2);
    EXPECT_EQ(result.updated, 1);

    const Rows ada =
        db().query(QStringLiteral("SELECT r.pay_rate, r.is_current, r.effective_date, r.start_date, e.town "
                                  "FROM employment_records r JOIN employees e ON e.id = r.employee_id "
                                  "WHERE e.employee_number = 'E1' ORDER BY r.id"));
    // The old record stays but is no longer current. The new record takes the new rate from the
    // chosen day and keeps the original start date, and the town change reaches the employees row.
    ASSERT_EQ(ada.size(), 2);
    EXPECT_EQ(ada.at(0).value(QStringLiteral("is_current")).toInt(), 0);
    EXPECT_EQ(ada.at(1).value(QStringLiteral("pay_rate")).toDouble(), 13.25);
    EXPECT_TRUE(
        ada.at(1).value(QStringLiteral("effective_date")).toString().startsWith(QLatin1String("2026-04-06")));
    EXPECT_TRUE(
        ada.at(1).value(QStringLiteral("start_date")).toString().startsWith(QLatin1String("2024-02-01")));
    EXPECT_EQ(ada.at(1).value(QStringLiteral("town")).toString(), QStringLiteral("Hull"));
    // The single update writes exactly one rate_change audit row.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_log WHERE action = 'rate_change'")), 1);

    // Once imported, the same file changes nothing; a pay change cannot start before the pay in force.
    const ImportPlan again = planFor(companyId, sheetOf(second), true, QDate(2026, 4, 6));
    // After the run, all four rows now match the database, including the two just added.
    EXPECT_EQ(again.count(ImportOutcome::Unchanged), 4);
    // A pay-change day earlier than the effective day of E1's current pay is refused with a
    // reason.
    const ImportPlan early = planFor(
        companyId, sheetOf(writeFile(QStringLiteral("early.csv"), header + "E1,Ada,Stone,Hull,Joiner,,14\n")),
        true, QDate(2026, 1, 1));
    EXPECT_TRUE(early.rows.first().reason.contains(QLatin1String("before the current pay")))
        << early.rows.first().reason.toStdString();
}

TEST_F(EmployeeImportTest, CancelOrFailureLeavesTheDatabaseExactlyAsItWas) {
    const qint64 companyId = addCompany(QStringLiteral("Atomic Ltd"), plainDefaults());
    // Twenty ordinary people come first, and the last row is the one the trigger below refuses.
    QByteArray csv = "First name,Last name,Job title,Start date,Hourly rate\n";
    for (int person = 0; person < 20; ++person)
        csv += "Person,Number" + QByteArray::number(person) + ",Joiner,01/01/2024,12\n";
    csv += "Last,Boom,Joiner,01/01/2024,12\n";
    const ImportPlan plan = planFor(companyId, sheetOf(writeFile(QStringLiteral("many.csv"), csv)));
    // All 21 rows are New, so toWrite counts every one.
    ASSERT_EQ(plan.toWrite(), 21);
    const QList<Rows> before = databaseDump();

    // The callback sets the flag once five rows are done. The run watches that flag and throws
    // ImportCancelledError, and the dump shows the rows already written were rolled back.
    std::atomic_bool cancelled = false;
    const auto cancelAfterFive = [&cancelled](const Progress& progress) {
        if (progress.done == 5)
            cancelled = true;
    };
    EXPECT_THROW(runEmployeeImport(db(), plan, cancelAfterFive, &cancelled), ImportCancelledError);
    EXPECT_EQ(databaseDump(), before);

    // The trigger refuses only the last row, so the run fails after the first twenty inserts.
    db().executeScript(
        QStringLiteral("CREATE TRIGGER refuse_boom BEFORE INSERT ON employees WHEN NEW.last_name = 'Boom' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const QList<Rows> withTrigger = databaseDump();
    EXPECT_THROW(runEmployeeImport(db(), plan), DatabaseError);
    EXPECT_EQ(databaseDump(), withTrigger);
    // The column mapping is remembered only when a run completes: it stays empty after the failure
    // and is saved after the successful run.
    EXPECT_TRUE(import_mapping_store::remembered(db(), companyId).isEmpty());

    db().executeScript(QStringLiteral("DROP TRIGGER refuse_boom"));
    EXPECT_EQ(runEmployeeImport(db(), plan).added, 21);
    EXPECT_FALSE(import_mapping_store::remembered(db(), companyId).isEmpty());
}

} // namespace
} // namespace vexlow::test
