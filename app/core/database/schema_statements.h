#pragma once

#include <QString>

// The SQL texts that lay out a new database file. Upgrades of older files live in schema_migrations.
namespace vexlow::schema {

// The eighteen CREATE TABLE statements in creation order, then their six indexes, as one batch.
// employee_sickness and the columns added by the column repair are not part of it.
QString createTablesScript();

// CREATE TABLE employee_sickness in its current form, with its index.
QString createSicknessTableScript();

// The one app_settings row a new file starts with.
QString insertSettingsSeedStatement();

} // namespace vexlow::schema
