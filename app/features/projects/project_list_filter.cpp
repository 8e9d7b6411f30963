/*
 * Narrows the project list model to rows whose project or client name contains the search text,
 * ignoring case, and whose status equals the chosen one, starting on codes::kProjectActive. Each
 * setter calls invalidateFilter, so the view filters again at once.
 */
#include "features/projects/project_list_filter.h"

#include "core/models/stored_codes.h"
#include "features/projects/project_list_model.h"

namespace vexlow {

ProjectListFilter::ProjectListFilter(ProjectListModel* projects, QObject* parent)
    : QSortFilterProxyModel(parent), m_projects(projects), m_status(codes::kProjectActive) {
    setSourceModel(projects);
}

void ProjectListFilter::setSearchText(const QString& text) {
    m_loweredSearch = text.toLower();
    invalidateFilter();
}

void ProjectListFilter::setStatus(const QString& status) {
    m_status = status;
    invalidateFilter();
}

bool ProjectListFilter::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const {
    const Project& project = m_projects->projectAt(sourceRow);
    // An empty search matches every row; a project with no client matches only on its name.
    const bool matchesSearch = m_loweredSearch.isEmpty() ||
                               project.projectName.toLower().contains(m_loweredSearch) ||
                               project.clientName.value_or(QString()).toLower().contains(m_loweredSearch);
    return matchesSearch && (m_status == kAllStatuses || m_status == project.status);
}

} // namespace vexlow
