/*
 * Provides a baseline for benchmarks that reads rows straight through the SQLite C API. Statements
 * are bound by position with 64-bit integers and stepped to the end. Every column is folded into a
 * total that is passed to DoNotOptimize, so the reads cannot be dropped. readWithPlainSteps
 * prepares and finalizes a statement on each call, while PlainStatement prepares once and resets
 * before each read.
 */
#include "plain_sqlite_steps.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace vexlow::bench {

namespace {

// The loop stops at the first result other than SQLITE_ROW, including an error. Text adds its byte
// length plus one, and NULL and blob add nothing. For example, the row (7, 2.9, "abc") adds 7 + 2
// + 4 = 13.
void readEveryRow(sqlite3_stmt* stmt) {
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
    benchmark::DoNotOptimize(read);
}

} // namespace

void readWithPlainSteps(sqlite3* db, const QByteArray& sql, qint64 parameter) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &stmt, nullptr);
    sqlite3_bind_int64(stmt, 1, parameter);
    readEveryRow(stmt);
    sqlite3_finalize(stmt);
}

PlainStatement::PlainStatement(sqlite3* db, const QByteArray& sql) {
    // SQLITE_PREPARE_PERSISTENT tells SQLite that the statement will be kept and reused many
    // times.
    sqlite3_prepare_v3(db, sql.constData(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &m_stmt,
                       nullptr);
}

PlainStatement::~PlainStatement() {
    sqlite3_finalize(m_stmt);
}

void PlainStatement::read(std::initializer_list<qint64> parameters) {
    // sqlite3_reset keeps the previous bindings. Passing fewer parameters than last time therefore
    // leaves the later placeholders bound to their old values.
    sqlite3_reset(m_stmt);
    int index = 0;
    for (const qint64 parameter : parameters)
        sqlite3_bind_int64(m_stmt, ++index, parameter);
    readEveryRow(m_stmt);
}

// std::clock counts processor time for the whole process. For example, CLOCKS_PER_SEC / 2 ticks
// gives 500 ms.
double cpuMillisecondsSince(std::clock_t start) {
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

} // namespace vexlow::bench
