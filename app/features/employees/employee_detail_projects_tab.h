/*
 * Declares the table model over the employee's project assignments and the tab widget that shows
 * them.
 */
#pragma once

#include "features/employees/employee_detail_queries.h"

#include <QAbstractTableModel>
#include <QList>
#include <QWidget>

namespace vexlow::employee_detail {

// The employee's project assignments at every company, latest start first.
class ProjectsTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // This order fixes both the header titles and the cell texts; ColumnCount is the number of
    // columns, five.
    enum Column { Project, Role, From, To, Hours, ColumnCount };

    explicit ProjectsTableModel(QList<ProjectAssignment> assignments, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<ProjectAssignment> m_assignments;
};

class ProjectsTab final : public QWidget {
    Q_OBJECT

public:
    explicit ProjectsTab(const QList<ProjectAssignment>& assignments, QWidget* parent = nullptr);
};

} // namespace vexlow::employee_detail
