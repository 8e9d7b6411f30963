#pragma once

#include "core/database/sqlite_connection.h"

#include <QString>

namespace vexlow::import_mapping_store {

// The column choices of the company's last employee import (ColumnMapping::toJson), empty when none.
QString remembered(SqliteConnection& connection, qint64 companyId);
// Keeps the choices for the company's next import, in a table of its own beside the described ones.
void remember(SqliteConnection& connection, qint64 companyId, const QString& mappingJson);

} // namespace vexlow::import_mapping_store
