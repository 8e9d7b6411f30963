// Whole-database backup of the demo data set, and the CSV export of a company with 2,000 employees.
#include "core/data_management/database_backup.h"
#include "core/data_management/employee_csv_export.h"
#include "core/database/database_helper.h"
#include "core/demo_data/demo_data_service.h"
#include "support/application_like_main.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using vexlow::DatabaseHelper;
using vexlow::SqliteConnection;

// Number of employees the CSV export benchmark inserts before timing starts.
constexpr int kCsvEmployees = 2000;

// DatabaseHelper's database in a fresh file of its own folder, for the length of one benchmark.
struct BenchDatabase {
    // This member is destroyed only after the destructor body has run, so closeDatabase releases
    // the file before the temporary folder and everything in it are deleted.
    QTemporaryDir folder;
    BenchDatabase() {
        // Points the shared DatabaseHelper singleton at a new file, so every benchmark starts
        // without rows left by another one.
        DatabaseHelper::instance().useDatabaseFile(folder.filePath(QStringLiteral("vexlow.db")));
    }
    ~BenchDatabase() { DatabaseHelper::instance().closeDatabase(); }
    // Hands out the singleton's connection, so it refers to this file only between this object's
    // construction and destruction.
    SqliteConnection& connection() { return DatabaseHelper::instance().database(); }
    QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }
};

// Inserts one company, then `employees` employees, each with one employment record, inside a
// single transaction, and returns the company's id. For i = 25 the row gets ALD0025, QQ000025C and
// pay 12.0 + (25 % 20) × 0.25 = 13.25, because % binds before *.
qint64 companyWithEmployees(SqliteConnection& connection, int employees) {
    vexlow::Transaction transaction(connection);
    connection.execute(QStringLiteral("INSERT INTO companies (name) VALUES ('Alder Construction Ltd')"));
    const qint64 company = connection.lastInsertId();
    for (int i = 0; i < employees; ++i) {
        connection.execute(
            QStringLiteral("INSERT INTO employees (employee_number, first_name, last_name, ni_number, "
                           "address_line1, town, postcode, email) VALUES (?, ?, ?, ?, ?, 'Leeds', "
                           "'LS1 4AP', 'someone@example.com')"),
            {QStringLiteral("ALD%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Given%1").arg(i % 97),
             QStringLiteral("Surname%1").arg(i % 389),
             QStringLiteral("QQ%1C").arg(i, 6, 10, QLatin1Char('0')),
             QStringLiteral("%1 High Street, Flat 2").arg(i)});
        // lastInsertId here is the id of the employee inserted just above, so this insert must
        // come straight after it.
        connection.execute(
            QStringLiteral("INSERT INTO employment_records (employee_id, company_id, job_title, pay_rate, "
                           "start_date, effective_date) VALUES (?, ?, 'Joiner', ?, '2024-01-15', "
                           "'2024-01-15')"),
            {connection.lastInsertId(), company, 12.0 + i % 20 * 0.25});
    }
    // Commits all the inserts at once, after the loop.
    transaction.commit();
    return company;
}

// The demo data is installed once, outside the loop, so only backupTo is timed, and every
// iteration writes to the same target path.
void BM_BackupDemoDatabase(benchmark::State& state) {
    BenchDatabase database;
    vexlow::DemoDataService::install(database.connection());
    const QString target = database.path("backup.db");
    for (auto _ : state)
        vexlow::DatabaseBackup::backupTo(target);
}
BENCHMARK(BM_BackupDemoDatabase)->Unit(benchmark::kMillisecond);

// The company and its employees are built before the loop. DoNotOptimize keeps the export's result
// from being discarded.
void BM_ExportCsvOfTwoThousandEmployees(benchmark::State& state) {
    BenchDatabase database;
    const qint64 company = companyWithEmployees(database.connection(), kCsvEmployees);
    const QString target = database.path("employees.csv");
    for (auto _ : state)
        benchmark::DoNotOptimize(vexlow::EmployeeCsvExport::exportTo(database.connection(), company, target));
}
BENCHMARK(BM_ExportCsvOfTwoThousandEmployees)->Unit(benchmark::kMillisecond);

} // namespace

VEXLOW_BENCHMARK_MAIN()
