/*
 * Shows the employee's project assignments as a read-only five-column table, or an empty-state
 * panel when there are none. ProjectsTableModel serves display text only, built per cell by
 * cellText. projectsTable puts the model, the read-only setup and the column shares onto one view.
 */
#include "features/employees/employee_detail_projects_tab.h"

#include "core/utils/date_time.h"
#include "core/utils/number_format.h"
#include "shared/controls/detail_row.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/read_only_table.h"
#include "shared/theme/app_icons.h"

#include <QTableView>
#include <QVBoxLayout>

namespace vexlow::employee_detail {
namespace {

QString dateOr(const std::optional<QDateTime>& value, const QString& fallback) {
    return value ? formatDisplayDate(value->date()) : fallback;
}

QString cellText(const ProjectAssignment& assignment, int column) {
    switch (column) {
    case ProjectsTableModel::Project:
        return assignment.projectName;
    case ProjectsTableModel::Role:
        // A missing or empty role shows a dash. A missing end date reads as Present, so an open
        // assignment appears as ongoing.
        return assignment.role && !assignment.role->isEmpty() ? *assignment.role : QStringLiteral("—");
    case ProjectsTableModel::From:
        return dateOr(assignment.assignedFrom, QStringLiteral("—"));
    case ProjectsTableModel::To:
        return dateOr(assignment.assignedTo, QStringLiteral("Present"));
    case ProjectsTableModel::Hours:
        // Hours are rounded to two places before formatting; for example, 7.456 becomes 7.46.
        return plainDecimal(roundedTo(assignment.actualHours, 2));
    default:
        return {};
    }
}

QTableView* projectsTable(const QList<ProjectAssignment>& assignments) {
    auto* view = new QTableView;
    view->setObjectName(QStringLiteral("projects-table"));
    // The model is parented to the view, so it is deleted with the view.
    view->setModel(new ProjectsTableModel(assignments, view));
    setUpReadOnlyTable(view);
    // There is one share per column, in Column order.
    new ColumnShares(view, {3, 2, 2, 2, 1});
    return view;
}

} // namespace

ProjectsTableModel::ProjectsTableModel(QList<ProjectAssignment> assignments, QObject* parent)
    : QAbstractTableModel(parent), m_assignments(std::move(assignments)) {}

int ProjectsTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_assignments.size());
}

int ProjectsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ProjectsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return cellText(m_assignments.at(index.row()), index.column());
}

QVariant ProjectsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const QStringList kTitles{QStringLiteral("Project"), QStringLiteral("Role"),
                                     QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("Hrs")};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // value returns an empty string for any section past the five titles.
    return kTitles.value(section);
}

ProjectsTab::ProjectsTab(const QList<ProjectAssignment>& assignments, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    // The empty state fills the tab edge to edge, while the table gets a 16-pixel margin.
    if (assignments.isEmpty()) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new EmptyState(QStringLiteral("Not assigned to any projects"), icons::folder()));
        return;
    }
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(projectsTable(assignments));
}

} // namespace vexlow::employee_detail
