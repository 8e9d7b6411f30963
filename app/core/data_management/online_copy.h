#pragma once

#include "core/database/sqlite_connection.h"
#include "core/utils/progress.h"

#include <QString>

struct sqlite3_backup;

namespace vexlow {

// One run of SQLite's online backup from the main database of `source` into that of `target`. The pages
// are written through the target connection's own pager inside one write transaction, so the target
// changes all at once or not at all, and every other connection to the target file reads the new content
// from its next statement on. Both connections must outlive the copy; neither may be used while it runs.
class OnlineCopy {
public:
    // Throws DatabaseError (the target has a transaction open, say).
    OnlineCopy(SqliteConnection& target, SqliteConnection& source);
    // A copy that did not finish leaves the target as it was: its transaction is rolled back.
    ~OnlineCopy();
    OnlineCopy(const OnlineCopy&) = delete;
    OnlineCopy& operator=(const OnlineCopy&) = delete;

    // Takes the target's exclusive lock (and reads the source's size) without copying a page yet,
    // waiting for other connections as long as each connection's busy timeout allows. Throws a busy
    // DatabaseError when the lock stays taken, or DatabaseError with SQLite's reason.
    void lockTarget();
    // Copies every page, reporting pages done under `status`, and commits the target. A write to the
    // source by another connection between steps makes SQLite start again, so the copy is one state of
    // it. Throws as lockTarget does; the target is then unchanged.
    void run(const QString& status, const ProgressCallback& progress);

private:
    // sqlite3_backup_step's result when it is one of `OK` or `DONE`; otherwise ends the copy and throws.
    int step(int pages);
    [[noreturn]] void fail();

    SqliteConnection& m_target;
    sqlite3_backup* m_backup;
};

// The counter SQLite keeps per connection of the file's changes: raised by the connection's own commits,
// and by another connection's as soon as this one next takes a lock on the file and finds it changed.
unsigned dataVersion(SqliteConnection& connection);

} // namespace vexlow
