#pragma once

#include "core/database/sqlite_connection.h"

#include <QDateTime>
#include <QList>
#include <nlohmann/json.hpp>

namespace vexlow {

// The bundle document of the listed companies, in the order given, with everything linked to them, read
// from the connection. Ids without a company row are skipped; company logos are left out. Runs on the
// thread that owns the connection.
nlohmann::ordered_json gatherBundleDocument(SqliteConnection& connection, const QList<qint64>& companyIds,
                                            const QDateTime& exportedAt);

} // namespace vexlow
