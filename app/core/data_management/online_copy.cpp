#include "core/data_management/online_copy.h"

#include "core/database/prepared_statement.h"

#include <sqlite3.h>

namespace vexlow {
namespace {

// Pages per step: small enough for steady progress, large enough to cost nothing.
constexpr int kPagesPerStep = 256;

} // namespace

OnlineCopy::OnlineCopy(SqliteConnection& target, SqliteConnection& source)
    : m_target(target), m_backup(sqlite3_backup_init(target.handle(), "main", source.handle(), "main")) {
    if (!m_backup)
        throw sqliteFailure(target.handle());
}

OnlineCopy::~OnlineCopy() {
    if (m_backup)
        sqlite3_backup_finish(m_backup);
}

void OnlineCopy::lockTarget() {
    step(0);
}

void OnlineCopy::run(const QString& status, const ProgressCallback& progress) {
    int stepped = SQLITE_OK;
    while (stepped != SQLITE_DONE) {
        stepped = step(kPagesPerStep);
        const int total = sqlite3_backup_pagecount(m_backup);
        reportProgress(progress, status, total - sqlite3_backup_remaining(m_backup), total);
    }
    sqlite3_backup* finished = m_backup;
    m_backup = nullptr;
    if (sqlite3_backup_finish(finished) != SQLITE_OK)
        throw sqliteFailure(m_target.handle());
}

int OnlineCopy::step(int pages) {
    // Each step waits for locks as long as the busy timeouts allow, so a busy answer is final.
    const int stepped = sqlite3_backup_step(m_backup, pages);
    if (stepped != SQLITE_OK && stepped != SQLITE_DONE)
        fail();
    return stepped;
}

void OnlineCopy::fail() {
    // backup_finish rolls the target back and leaves the error of the whole copy on the target connection.
    sqlite3_backup_finish(m_backup);
    m_backup = nullptr;
    throw sqliteFailure(m_target.handle());
}

unsigned dataVersion(SqliteConnection& connection) {
    unsigned version = 0;
    sqlite3_file_control(connection.handle(), "main", SQLITE_FCNTL_DATA_VERSION, &version);
    return version;
}

} // namespace vexlow
