#pragma once

#include "core/database/sqlite_connection.h"

#include <QList>
#include <optional>

namespace vexlow::record_queries {

// The first row of the query read as a `Record` (by its fromMap), or none when there is no row.
template <typename Record>
std::optional<Record> first(SqliteConnection& connection, const QString& sql, const QVariantList& params) {
    const Rows rows = connection.query(sql, params);
    if (rows.isEmpty())
        return std::nullopt;
    return Record::fromMap(rows.first());
}

// Every row of the query read as a `Record`, in the query's order.
template <typename Record>
QList<Record> all(SqliteConnection& connection, const QString& sql, const QVariantList& params) {
    QList<Record> records;
    for (const Row& row : connection.query(sql, params))
        records.append(Record::fromMap(row));
    return records;
}

} // namespace vexlow::record_queries
