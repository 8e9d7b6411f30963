#pragma once

#include "core/models/project.h"

#include <QAbstractTableModel>
#include <QList>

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

    explicit ProjectListModel(QObject* parent = nullptr);

    void setProjects(QList<Project> projects);
    const Project& projectAt(int row) const { return m_projects.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<Project> m_projects;
};

} // namespace vexlow
