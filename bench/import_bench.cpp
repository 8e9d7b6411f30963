// Importing 10,000 employees: a CSV file (read, checked, mapped, inserted with audit rows in one
// transaction) against the sqlite3 shell's own ".import" of the same file into a plain table, measured in
// the same run; and the same people from an Excel workbook.
#include "core/database/database_helper.h"
#include "core/database/record_writer.h"
#include "core/employee_import/employee_import_service.h"
#include "core/models/company.h"
#include "core/models/company_defaults.h"
#include "core/spreadsheet/spreadsheet_file.h"
#include "core/spreadsheet/xlsx_writer.h"
#include "support/application_like_main.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using vexlow::DatabaseHelper;
using vexlow::SqliteConnection;

// Number of data rows written to both the CSV and the Excel file, and the count every import run
// must add.
constexpr int kPeople = 10000;

// One folder, shared by every input file and database in this benchmark program, that lives until
// the program exits.
QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

QString pathOf(const QString& name) {
    return folder().filePath(name);
}

// Twelve column titles. Index 3 (DOB) and index 8 (Hourly rate) are the columns the Excel file
// gives date and money types.
const QStringList kHeader = QStringLiteral("Payroll ID,Forename,Surname,DOB,NI number,Job title,Department,"
                                           "Start date,Hourly rate,Hours,Email,Postcode")
                                .split(QLatin1Char(','));

// Builds one person's cells in kHeader order. For i = 123 it gives P00123, Given26, Surname123,
// DOB 12/4/1963, AB000123C, Site 4, start 2024-07-15, £12.75 and postcode LS1 3AP. The start month
// 1 + i % 9 is a single digit, which keeps the literal "0" two digits wide.
QStringList personCells(int i) {
    return {QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0')),
            QStringLiteral("Given%1").arg(i % 97),
            QStringLiteral("Surname%1").arg(i % 389),
            QStringLiteral("%1/%2/19%3").arg(1 + i % 28).arg(1 + i % 12).arg(60 + i % 40),
            QStringLiteral("AB%1C").arg(i, 6, 10, QLatin1Char('0')),
            QStringLiteral("Joiner"),
            QStringLiteral("Site %1").arg(i % 7),
            QStringLiteral("2024-0%1-15").arg(1 + i % 9),
            QStringLiteral("£%1").arg(12.0 + i % 20 * 0.25, 0, 'f', 2),
            QStringLiteral("37.5"),
            QStringLiteral("person%1@example.com").arg(i),
            QStringLiteral("LS1 %1AP").arg(i % 10)};
}

// Written only on the first call, with CRLF line endings. The cells are unquoted, which works
// because none of them holds a comma.
const QString& csvFile() {
    static const QString path = [] {
        const QString file = pathOf(QStringLiteral("people.csv"));
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(kHeader.join(QLatin1Char(',')).toUtf8() + "\r\n");
        for (int i = 0; i < kPeople; ++i)
            out.write(personCells(i).join(QLatin1Char(',')).toUtf8() + "\r\n");
        return file;
    }();
    return path;
}

// Written only on the first call. It holds the same people as the CSV, but DOB and rate are stored
// as a real date and number. The date is built from the same terms as the CSV text, and a day of 1
// to 28 is valid in every month.
const QString& xlsxFile() {
    static const QString path = [] {
        vexlow::XlsxTable table;
        table.sheetName = QStringLiteral("Staff");
        for (const QString& title : kHeader)
            table.columns.append({title});
        table.columns[3].kind = vexlow::XlsxColumnKind::Date;
        table.columns[8].kind = vexlow::XlsxColumnKind::Money;
        for (int i = 0; i < kPeople; ++i) {
            QList<vexlow::XlsxCell> row;
            for (const QString& cell : personCells(i))
                row.append(cell);
            // These two lines replace the text cells at indexes 3 and 8, to match the column kinds
            // set above.
            row[3] = QDate(1960 + i % 40, 1 + i % 12, 1 + i % 28);
            row[8] = 12.0 + i % 20 * 0.25;
            table.rows.append(row);
        }
        const QString file = pathOf(QStringLiteral("people.xlsx"));
        vexlow::writeXlsxTable(file, table);
        return file;
    }();
    return path;
}

// A fresh database file with one company and its defaults, as DatabaseHelper's connection.
qint64 freshCompany(int run) {
    // Each run uses its own numbered file, so no run sees rows imported by an earlier one.
    DatabaseHelper::instance().useDatabaseFile(pathOf(QStringLiteral("import-%1.db").arg(run)));
    SqliteConnection& connection = DatabaseHelper::instance().database();
    vexlow::Company company;
    company.name = QStringLiteral("Alder Construction Ltd");
    vexlow::CompanyDefaults defaults;
    // The new company's id becomes the defaults' companyId before the defaults row is inserted,
    // which ties the defaults to this company. The defaults take effect from 6 April 2024.
    defaults.companyId = vexlow::insertRow(connection, QStringLiteral("companies"), company.toMap());
    defaults.effectiveDate = QDateTime(QDate(2024, 4, 6), QTime(0, 0));
    vexlow::insertRow(connection, QStringLiteral("company_defaults"), defaults.toMap());
    return defaults.companyId;
}

// The timed part covers reading the file, mapping its columns by their header titles, planning the
// import and running it. Creating and closing each database is paused out of the timing.
void importFile(benchmark::State& state, const QString& file) {
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 companyId = freshCompany(++run);
        state.ResumeTiming();
        SqliteConnection& connection = DatabaseHelper::instance().database();
        const vexlow::SpreadsheetContent content = vexlow::readSpreadsheet({file, {}, std::nullopt});
        vexlow::ImportSettings settings;
        settings.mapping = vexlow::ColumnMapping::fromHeaders(content.table.header);
        const vexlow::ImportPlan plan =
            vexlow::planEmployeeImport(connection, companyId, content.table, settings);
        const vexlow::ImportRunResult result = vexlow::runEmployeeImport(connection, plan);
        // A run that adds fewer or more than kPeople rows marks the benchmark as failed instead of
        // reporting a time.
        if (result.added != kPeople)
            state.SkipWithError("not every row was imported");
        state.PauseTiming();
        DatabaseHelper::instance().closeDatabase();
        state.ResumeTiming();
    }
    // A fixed counter that records the row count beside the timings.
    state.counters["rows"] = kPeople;
}

void BM_ImportCsv10k(benchmark::State& state) {
    importFile(state, csvFile());
}
BENCHMARK(BM_ImportCsv10k)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ImportXlsx10k(benchmark::State& state) {
    importFile(state, xlsxFile());
}
BENCHMARK(BM_ImportXlsx10k)->Unit(benchmark::kMillisecond)->Iterations(5);

// The anchor: the sqlite3 shell reading the same CSV file into a plain table of a new database, the
// process's start included, as a user would run it.
void BM_Sqlite3ShellImportCsv10k(benchmark::State& state) {
    const QString file = csvFile();
    int run = 0;
    for (auto _ : state) {
        // Each shell run writes into a new database file. The wait allows up to 60,000 ms, and a
        // timeout or a non-zero exit marks the run as failed.
        const QString database = pathOf(QStringLiteral("shell-%1.db").arg(++run));
        QProcess shell;
        shell.start(QStringLiteral("sqlite3"),
                    {database, QStringLiteral(".import --csv %1 staff").arg(file)});
        if (!shell.waitForFinished(60000) || shell.exitCode() != 0)
            state.SkipWithError("the sqlite3 shell failed");
    }
    state.counters["rows"] = kPeople;
}
BENCHMARK(BM_Sqlite3ShellImportCsv10k)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

VEXLOW_BENCHMARK_MAIN();
