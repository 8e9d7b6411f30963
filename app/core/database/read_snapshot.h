#pragma once

#include "core/database/sqlite_connection.h"

namespace vexlow {

// Holds one read transaction over many queries, when the connection is not in a transaction already: the
// file is locked and its page cache checked once instead of once per statement, and every query sees the
// same state of the file.
class ReadSnapshot {
public:
    explicit ReadSnapshot(SqliteConnection& connection);
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

private:
    SqliteConnection& m_connection;
    bool m_began = false;
};

} // namespace vexlow
