#pragma once

#include "core/employee_import/import_plan.h"

#include <QAbstractTableModel>

namespace vexlow {

// The preview's table: every row of the sheet with its number, name, outcome and reason.
class ImportOutcomeModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { RowColumn, NameColumn, OutcomeColumn, ReasonColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setPlan(const ImportPlan& plan);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Line {
        int number;
        QString name;
        ImportOutcome outcome;
        QString reason;
    };
    QList<Line> m_lines;
};

} // namespace vexlow
