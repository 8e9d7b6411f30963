#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/company_defaults.h"

#include <QString>
#include <optional>

namespace vexlow::bench {

// Sickness on top of the scripted staff: a paid absence with exact SSP days for every fifth employee, an
// estimate for every tenth; an `extras` script for writeScriptedCompany, or the start of one.
extern const char* const kScriptedSickness;

// Writes a fresh database file at `file` holding company 1 with `employees` employees (two pay versions
// each), then the rows of `extras` (its "@count" replaced by `employees` too), and gives company
// `companyId` default rates in force from 6 April 2024. Returns `file`.
QString writeScriptedCompany(const QString& file, const char* extras, int employees, qint64 companyId);
// The company's latest default rates; none when it has none.
std::optional<CompanyDefaults> latestDefaults(SqliteConnection& connection, qint64 companyId);

} // namespace vexlow::bench
