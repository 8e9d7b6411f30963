#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/company_defaults.h"

#include <QList>
#include <optional>

namespace vexlow {

// The version of the company's defaults in force: the greatest effective date, the newest row on a tie.
std::optional<CompanyDefaults> companyDefaultsInForce(SqliteConnection& connection, qint64 companyId);

// Every version of the company's defaults, the one in force first.
QList<CompanyDefaults> companyDefaultsHistory(SqliteConnection& connection, qint64 companyId);

} // namespace vexlow
