#pragma once

#include <QByteArray>

struct sqlite3;
struct sqlite3_stmt;

// Prepared statements kept for reuse, per connection and SQL text. Preparing costs more than running the
// small indexed queries that the cost engine makes for every employee, so PreparedStatement takes its
// statement from here and gives it back reset. A statement is out of the cache while in use, so the same
// text running twice at once gets a second one.
namespace vexlow::statement_cache {

// A statement prepared earlier for this text, or null.
sqlite3_stmt* take(sqlite3* db, const QByteArray& sql);
// Keeps a statement that is done with (reset, bindings cleared) for its text; finalizes it when the
// connection already keeps one for that text or keeps many.
void giveBack(sqlite3* db, sqlite3_stmt* statement);
// Finalizes every statement kept for the connection; before it closes.
void clear(sqlite3* db);

} // namespace vexlow::statement_cache
