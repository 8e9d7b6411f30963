#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/project.h"

#include <QList>
#include <optional>

// The reads and writes of the project list and form.
namespace vexlow::project_queries {

// The company's projects, most recently updated first.
QList<Project> loadProjects(SqliteConnection& connection, qint64 companyId);

// One project by its id; none when it is not stored (any more).
std::optional<Project> loadProject(SqliteConnection& connection, qint64 projectId);

// Inserts a project without an id, or updates the edited columns of one with an id, together with its
// "created" or "updated" audit row; both or neither. Returns the project's id. The columns the form does
// not edit (actual end date, notes, active flag, creation time) stay as stored.
qint64 saveProject(SqliteConnection& connection, const Project& project);

} // namespace vexlow::project_queries
