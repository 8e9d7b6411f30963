/*
 * Reads a company's projects or one project by id, and saves a project with its audit row inside a
 * single immediate transaction. A save without an id inserts and returns the new id; a save with
 * an id updates only the columns the form edits and fails if the row is gone.
 */
#include "features/projects/project_queries.h"

#include "core/database/audit_writer.h"
#include "core/database/record_queries.h"
#include "core/database/record_writer.h"
#include "core/errors.h"

namespace vexlow::project_queries {
namespace {

const QString kProjects = QStringLiteral("projects");
const QString kProjectEntity = QStringLiteral("project");

} // namespace

QList<Project> loadProjects(SqliteConnection& connection, qint64 companyId) {
    QList<Project> projects;
    // Ties (a save within the same millisecond) go to the newer row.
    for (const Row& row : connection.query(QStringLiteral("SELECT * FROM projects WHERE company_id = ? "
                                                          "ORDER BY updated_at DESC, id DESC"),
                                           {companyId}))
        projects.append(Project::fromMap(row));
    return projects;
}

std::optional<Project> loadProject(SqliteConnection& connection, qint64 projectId) {
    return record_queries::first<Project>(connection, QStringLiteral("SELECT * FROM projects WHERE id = ?"),
                                          {projectId});
}

qint64 saveProject(SqliteConnection& connection, const Project& project) {
    Row values = project.toMap();
    // The insert or update and its audit row share this transaction, which is committed only after
    // both succeed.
    Transaction transaction(connection, Transaction::Mode::Immediate);
    qint64 id = 0;
    if (!project.id) {
        // New rows leave is_active out, so the insert does not set it from the model.
        values.remove(QStringLiteral("is_active"));
        id = insertRow(connection, kProjects, values);
        writeAudit(connection, {QStringLiteral("created"), kProjectEntity, id, project.companyId, {}});
    } else {
        id = *project.id;
        // Updates drop the id and the columns the form does not edit, so those keep their stored
        // values.
        for (const char* kept : {"id", "actual_end_date", "notes", "is_active"})
            values.remove(QLatin1String(kept));
        // No row changed means the id is no longer stored; the throw happens before commit, so no
        // audit row is committed.
        if (updateRowById(connection, kProjects, id, values) == 0)
            throw StateError(QStringLiteral("This project no longer exists."));
        writeAudit(connection, {QStringLiteral("updated"), kProjectEntity, id, project.companyId, {}});
    }
    transaction.commit();
    return id;
}

} // namespace vexlow::project_queries
