// Installing and removing the demo data set on a fresh database file, each inside its one transaction.
#include "core/database/schema_migrations.h"
#include "core/database/sqlite_connection.h"
#include "core/demo_data/demo_data_service.h"
#include "support/application_like_main.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using vexlow::DemoDataService;
using vexlow::SqliteConnection;

struct FreshDatabase {
    QTemporaryDir folder;
    SqliteConnection connection = SqliteConnection::open(folder.filePath(QStringLiteral("vexlow.db")));
    FreshDatabase() { vexlow::prepareSchema(connection); }
};

// Each iteration gets its own new file; making it is left out of the timing.
void BM_InstallDemoData(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto database = std::make_unique<FreshDatabase>();
        state.ResumeTiming();
        DemoDataService::install(database->connection);
        state.PauseTiming();
        database.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstallDemoData)->Unit(benchmark::kMillisecond);

void BM_RemoveDemoData(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto database = std::make_unique<FreshDatabase>();
        DemoDataService::install(database->connection);
        state.ResumeTiming();
        DemoDataService::remove(database->connection);
        state.PauseTiming();
        database.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoveDemoData)->Unit(benchmark::kMillisecond);

} // namespace

VEXLOW_BENCHMARK_MAIN()
