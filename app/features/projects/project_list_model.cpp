/*
 * Exposes a list of projects as a flat table for the project list: an icon, name, client, status,
 * reference and a "View" action text. setProjects swaps the whole list inside a model reset, so
 * attached views and proxies read every row again.
 */
#include "features/projects/project_list_model.h"

#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

namespace vexlow {
namespace {

constexpr int kIconSize = 16;

QString orDash(const std::optional<QString>& text) {
    return text && !text->isEmpty() ? *text : QStringLiteral("—");
}

} // namespace

ProjectListModel::ProjectListModel(QObject* parent) : QAbstractTableModel(parent) {}

void ProjectListModel::setProjects(QList<Project> projects) {
    beginResetModel();
    m_projects = std::move(projects);
    endResetModel();
}

std::optional<Project> ProjectListModel::projectWithId(qint64 id) const {
    // Linear scan returning a copy of the first match. A project without an id never equals a
    // given id, so it is never found.
    for (const Project& project : m_projects)
        if (project.id == id)
            return project;
    return std::nullopt;
}

int ProjectListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_projects.size());
}

int ProjectListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ProjectListModel::data(const QModelIndex& index, int role) const {
    // Rows past the list's end get an empty value rather than an out-of-range read.
    if (!index.isValid() || index.row() >= m_projects.size())
        return {};
    const Project& project = m_projects.at(index.row());
    if (role == Qt::DecorationRole && index.column() == IconColumn) {
        // Built once and shared by every row's icon cell.
        static const QIcon folder(icons::tinted(icons::folder(), kIconSize, QColor(AppTheme::kBrandBlue)));
        return folder;
    }
    // Answered for any column. A project without an id gives an empty variant.
    if (role == ProjectIdRole)
        return project.id ? QVariant(*project.id) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case NameColumn:
        return project.projectName;
    case ClientColumn:
        return orDash(project.clientName);
    case StatusColumn:
        return project.status;
    case ReferenceColumn:
        return orDash(project.projectNumber);
    case ActionColumn:
        // The same fixed text on every row.
        return QStringLiteral("View");
    default:
        return {};
    }
}

QVariant ProjectListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return QStringLiteral("Project");
    case ClientColumn:
        return QStringLiteral("Client");
    case StatusColumn:
        return QStringLiteral("Status");
    case ReferenceColumn:
        return QStringLiteral("Ref");
    // Columns without a case here, the icon and action columns among them, get an empty title.
    default:
        return QString();
    }
}

} // namespace vexlow
