#pragma once

#include "core/database/sqlite_connection.h"

#include <QString>

namespace vexlow::test {

// Moves a table aside while it lives, so that every read of it fails as it would in a damaged file; the
// table comes back with restore() or at the end.
class TableMovedAside {
public:
    TableMovedAside(SqliteConnection& connection, const QString& table);
    TableMovedAside(const TableMovedAside&) = delete;
    TableMovedAside& operator=(const TableMovedAside&) = delete;
    ~TableMovedAside();

    void restore();

private:
    SqliteConnection& m_connection;
    QString m_table;
    bool m_aside = true;
};

} // namespace vexlow::test
