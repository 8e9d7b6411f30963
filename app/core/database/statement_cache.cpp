#include "core/database/statement_cache.h"

#include <QHash>
#include <QMutex>
#include <sqlite3.h>
#include <unordered_map>

namespace vexlow::statement_cache {
namespace {

// Enough for every statement a screen or report repeats; one-off texts beyond it are not kept.
constexpr qsizetype kStatementsPerConnection = 64;

// Connections are opened and closed on worker threads too, so the map is shared under a lock.
struct Cache {
    QMutex mutex;
    std::unordered_map<sqlite3*, QHash<QByteArray, sqlite3_stmt*>> statements;
};

// Never destroyed: connections held by other statics (DatabaseHelper's) close during exit, after a
// destroyed cache could no longer finalize their statements.
Cache& cache() {
    static Cache* const shared = new Cache;
    return *shared;
}

} // namespace

sqlite3_stmt* take(sqlite3* db, const QByteArray& sql) {
    Cache& shared = cache();
    const QMutexLocker lock(&shared.mutex);
    const auto connection = shared.statements.find(db);
    if (connection == shared.statements.end())
        return nullptr;
    return connection->second.take(sql);
}

void giveBack(sqlite3* db, sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    const QByteArray sql(sqlite3_sql(statement));
    {
        Cache& shared = cache();
        const QMutexLocker lock(&shared.mutex);
        QHash<QByteArray, sqlite3_stmt*>& kept = shared.statements[db];
        if (!kept.contains(sql) && kept.size() < kStatementsPerConnection) {
            kept.insert(sql, statement);
            return;
        }
    }
    sqlite3_finalize(statement);
}

void clear(sqlite3* db) {
    QHash<QByteArray, sqlite3_stmt*> kept;
    {
        Cache& shared = cache();
        const QMutexLocker lock(&shared.mutex);
        const auto connection = shared.statements.find(db);
        if (connection == shared.statements.end())
            return;
        kept = std::move(connection->second);
        shared.statements.erase(connection);
    }
    for (sqlite3_stmt* statement : std::as_const(kept))
        sqlite3_finalize(statement);
}

} // namespace vexlow::statement_cache
