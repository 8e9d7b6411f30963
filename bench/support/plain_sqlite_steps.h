#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

struct sqlite3;

namespace vexlow::bench {

// The outside anchor of benchmarks that read rows: SQLite's own step loop over `sql` with `parameter` bound
// to its one placeholder, reading every column of every row in its stored type and nothing more.
void readWithPlainSteps(sqlite3* db, const QByteArray& sql, qint64 parameter);

// Processor time rather than wall time, so that other work on a shared machine does not count.
double cpuMillisecondsSince(std::clock_t start);

} // namespace vexlow::bench
