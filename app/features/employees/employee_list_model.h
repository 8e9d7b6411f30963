#pragma once

#include "core/reporting/employee_cost_rows.h"
#include "features/employees/employee_minimum_wage_flags.h"

#include <QAbstractTableModel>
#include <QList>

namespace vexlow {

// The rows of the employee list, one per employee, in load order; the filter sorts and hides them.
class EmployeeListModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeListModel)

public:
    enum Column {
        IndicatorColumn,
        NameColumn,
        JobTitleColumn,
        PayRateColumn,
        TrueCostColumn,
        StatusColumn,
        ActionColumn,
        ColumnCount
    };
    enum class Indicator { None, Under21, Apprentice };
    enum Role { IndicatorRole = Qt::UserRole, EmployeeIdRole, MinimumWageRole };

    explicit EmployeeListModel(QObject* parent = nullptr);

    void setRows(QList<EmployeeCostRow> rows);
    // The minimum wage warnings, by employee id: shown in the indicator column with their words as its tip.
    void setMinimumWageFlags(QHash<qint64, MinimumWageFlag> flags);
    const EmployeeCostRow& rowAt(int row) const { return m_rows.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // An employee under 21 shows the under-21 marker even when an apprentice.
    static Indicator indicatorOf(const EmployeeCostRow& row);
    QString indicatorWords(const EmployeeCostRow& row) const;
    // "£12.50 / hourly": the rate and the raw pay type.
    static QString payRateText(const EmployeeCostRow& row);
    // "active" or "inactive", as the status badge shows it.
    static QString statusOf(const EmployeeCostRow& row);

private:
    QVariant displayText(const EmployeeCostRow& row, int column) const;

    QList<EmployeeCostRow> m_rows;
    QHash<qint64, MinimumWageFlag> m_minimumWage;
};

} // namespace vexlow
