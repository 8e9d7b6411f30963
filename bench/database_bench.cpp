// Opening cost of the database file: creating a new one, and upgrading the oldest supported version.
#include "core/database/database_helper.h"
#include "support/application_like_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using vexlow::SqliteConnection;

// Turns a new file into one as version 1 left it: without what versions 2 to 6 added.
const char* const kDowngradeToVersion1 = R"sql(
DROP TABLE employee_sickness;
ALTER TABLE employees DROP COLUMN photo_path;
ALTER TABLE employment_records DROP COLUMN regular_overtime_hours_pw;
ALTER TABLE quick_calculations DROP COLUMN ssp_days;
ALTER TABLE quick_calculations DROP COLUMN ssp_daily_rate;
ALTER TABLE app_settings DROP COLUMN demo_data_installed;
ALTER TABLE app_settings DROP COLUMN demo_company_ids;
ALTER TABLE app_settings DROP COLUMN demo_employee_ids;
ALTER TABLE app_settings DROP COLUMN demo_subcontractor_ids;
PRAGMA user_version = 1;
)sql";

// Each call makes a new uniquely named folder under the system temp path. The folder is deleted
// when the returned object is destroyed, at the end of the benchmark that holds it.
QTemporaryDir benchDir() {
    return QTemporaryDir(QDir::tempPath() + QStringLiteral("/vexlow-bench-XXXXXX"));
}

// The connection lives only for this call, so each timed iteration pays for opening, preparing the
// schema and letting the connection go.
void openAndPrepare(const QString& path) {
    SqliteConnection connection = SqliteConnection::open(path);
    vexlow::prepareSchema(connection);
}

void BM_CreateNewDatabase(benchmark::State& state) {
    const QTemporaryDir dir = benchDir();
    const QString path = dir.filePath(QStringLiteral("new.db"));
    for (auto _ : state) {
        // Removing the old file is kept out of the timing. Without the removal, later iterations
        // would open an existing, already prepared file instead of creating one.
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
        openAndPrepare(path);
    }
}
BENCHMARK(BM_CreateNewDatabase)->Unit(benchmark::kMillisecond);

void BM_UpgradeVersion1File(benchmark::State& state) {
    const QTemporaryDir dir = benchDir();
    const QString version1 = dir.filePath(QStringLiteral("version1.db"));
    {
        SqliteConnection connection = SqliteConnection::open(version1);
        vexlow::prepareSchema(connection);
        connection.executeScript(QString::fromUtf8(kDowngradeToVersion1));
    }
    const QString path = dir.filePath(QStringLiteral("upgraded.db"));
    for (auto _ : state) {
        state.PauseTiming();
        // QFile::copy does not overwrite an existing file, so the previous copy is removed first.
        // Each timed open then starts again from version 1.
        QFile::remove(path);
        QFile::copy(version1, path);
        state.ResumeTiming();
        openAndPrepare(path);
    }
}
BENCHMARK(BM_UpgradeVersion1File)->Unit(benchmark::kMillisecond);

} // namespace

VEXLOW_BENCHMARK_MAIN()
