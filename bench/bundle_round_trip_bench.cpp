// A bundle round trip of a company of 10,000 employees: exported to a file and imported into a fresh
// database. Beside it, the two key derivations the trip cannot avoid (one to write, one to read) and
// SQLite copying the same rows into a fresh file by itself. All in processor time.
#include "support/application_like_main.h"
#include "support/large_company.h"
#include "support/plain_sqlite_steps.h"

#include "core/bundle/bundle_service.h"
#include "core/database/schema_migrations.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

using vexlow::BundleService;
using vexlow::SqliteConnection;
using vexlow::bench::cpuMillisecondsSince;
using vexlow::bench::kLargeCompanyId;

constexpr int kEmployees = 10000;
const QString kPassword = QStringLiteral("correct horse battery staple");

// The tables holding the company's rows and the condition that picks them out.
constexpr const char* kCompanyRows[][2] = {
    {"companies", "id = 1"},
    {"employees", "id IN (SELECT employee_id FROM employment_records WHERE company_id = 1)"},
    {"employment_records", "company_id = 1"},
    {"employee_bonuses", "company_id = 1"},
    {"employee_sickness", "company_id = 1"},
};

struct Files {
    QTemporaryDir folder;
    QString source = folder.filePath(QStringLiteral("source.db"));
    QString bundle = folder.filePath(QStringLiteral("company.vxbundle"));

    Files() { vexlow::bench::writeLargeCompany(source, kEmployees); }

    // A new database file with the schema and nothing else, made outside the timing.
    QString freshDatabase(int run) const {
        const QString path = folder.filePath(QStringLiteral("fresh%1.db").arg(run));
        QFile::remove(path);
        SqliteConnection connection = SqliteConnection::open(path);
        vexlow::prepareSchema(connection);
        return path;
    }
};

Files& files() {
    static Files shared;
    return shared;
}

void plainCopy(SqliteConnection& source, const QString& target) {
    source.execute(QStringLiteral("ATTACH DATABASE ? AS copy"), {target});
    source.executeScript(QStringLiteral("BEGIN"));
    for (const auto& [table, condition] : kCompanyRows)
        source.executeScript(QStringLiteral("INSERT INTO copy.%1 SELECT * FROM main.%1 WHERE %2")
                                 .arg(QLatin1String(table), QLatin1String(condition)));
    source.executeScript(QStringLiteral("COMMIT"));
    source.executeScript(QStringLiteral("DETACH DATABASE copy"));
}

// "trip_cpu_ms" the round trip, "derive_cpu_ms" one key derivation, "copy_cpu_ms" the plain copy,
// "json_text_cpu_ms" writing the company's bundle document as JSON text and parsing it back, which any
// trip through the bundle format pays;
// "goal_cpu_ms" is two derivations plus twice the copy, which the trip should stay under.
void BM_BundleRoundTrip(benchmark::State& state) {
    SqliteConnection source = SqliteConnection::open(files().source);
    double tripMs = 0;
    double deriveMs = 0;
    double copyMs = 0;
    double textMs = 0;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString importTarget = files().freshDatabase(++run);
        const QString copyTarget = files().freshDatabase(++run);
        state.ResumeTiming();

        const std::clock_t start = std::clock();
        BundleService::exportCompanies(source, {kLargeCompanyId}, files().bundle, kPassword);
        SqliteConnection target = SqliteConnection::open(importTarget);
        benchmark::DoNotOptimize(BundleService::importBundleFile(target, files().bundle, kPassword));
        tripMs += cpuMillisecondsSince(start);

        state.PauseTiming();
        const std::clock_t deriveStart = std::clock();
        benchmark::DoNotOptimize(BundleService::deriveKey(kPassword, QByteArray(16, 'x')));
        deriveMs += cpuMillisecondsSince(deriveStart);
        const nlohmann::ordered_json document = BundleService::gatherExport(source, {kLargeCompanyId});
        const std::clock_t textStart = std::clock();
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(document.dump()).size());
        textMs += cpuMillisecondsSince(textStart);
        const std::clock_t copyStart = std::clock();
        plainCopy(source, copyTarget);
        copyMs += cpuMillisecondsSince(copyStart);
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["trip_cpu_ms"] = tripMs / iterations;
    state.counters["derive_cpu_ms"] = deriveMs / iterations;
    state.counters["copy_cpu_ms"] = copyMs / iterations;
    state.counters["json_text_cpu_ms"] = textMs / iterations;
    state.counters["goal_cpu_ms"] = (2 * deriveMs + 2 * copyMs) / iterations;
    state.counters["x_goal"] = tripMs / (2 * deriveMs + 2 * copyMs);
}
BENCHMARK(BM_BundleRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

VEXLOW_BENCHMARK_MAIN()
