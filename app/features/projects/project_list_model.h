#pragma once

#include "core/models/project.h"

#include <QAbstractTableModel>
#include <QList>
#include <optional>

namespace vexlow {

// The company's projects in load order (most recently updated first); the filter hides rows.
class ProjectListModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProjectListModel)

public:
    enum Column {
        IconColumn,
        NameColumn,
        ClientColumn,
        StatusColumn,
        ReferenceColumn,
        ActionColumn,
        ColumnCount
    };

    enum Role { ProjectIdRole = Qt::UserRole };

    explicit ProjectListModel(QObject* parent = nullptr);

    void setProjects(QList<Project> projects);
    const Project& projectAt(int row) const { return m_projects.at(row); }
    // The loaded project with `id`; none when it is not in the list.
    std::optional<Project> projectWithId(qint64 id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<Project> m_projects;
};

} // namespace vexlow
