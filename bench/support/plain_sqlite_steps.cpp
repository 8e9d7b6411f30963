#include "plain_sqlite_steps.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace vexlow::bench {

void readWithPlainSteps(sqlite3* db, const QByteArray& sql, qint64 parameter) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &stmt, nullptr);
    sqlite3_bind_int64(stmt, 1, parameter);
    const int columns = sqlite3_column_count(stmt);
    qint64 read = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                read += sqlite3_column_int64(stmt, c);
                break;
            case SQLITE_FLOAT:
                read += static_cast<qint64>(sqlite3_column_double(stmt, c));
                break;
            case SQLITE_TEXT:
                read += sqlite3_column_bytes(stmt, c) + (sqlite3_column_text(stmt, c) != nullptr);
                break;
            default:
                break;
            }
        }
    }
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(read);
}

double cpuMillisecondsSince(std::clock_t start) {
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

} // namespace vexlow::bench
