#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <ctime>
#include <initializer_list>

struct sqlite3;
struct sqlite3_stmt;

namespace vexlow::bench {

// The outside anchor of benchmarks that read rows: SQLite's own step loop over `sql` with `parameter` bound
// to its one placeholder, reading every column of every row in its stored type and nothing more.
void readWithPlainSteps(sqlite3* db, const QByteArray& sql, qint64 parameter);

// The same loop over a statement prepared once and read again for each set of parameters: the anchor for
// paths that run one query per item.
class PlainStatement {
public:
    PlainStatement(sqlite3* db, const QByteArray& sql);
    ~PlainStatement();
    PlainStatement(const PlainStatement&) = delete;
    PlainStatement& operator=(const PlainStatement&) = delete;

    void read(std::initializer_list<qint64> parameters);

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// Processor time rather than wall time, so that other work on a shared machine does not count.
double cpuMillisecondsSince(std::clock_t start);

} // namespace vexlow::bench
