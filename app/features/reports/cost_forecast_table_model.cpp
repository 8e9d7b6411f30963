/*
 * Presents the forecast's employees as a table of yearly figures, one row each. The columns are a
 * fixed set, then one column per cause, then the on-date cost and the difference. setForecast()
 * copies the employees and the scenario and resets the model. Editing the Rise column never
 * changes the rows directly: setData() only emits employeeRaiseChanged or raiseRefused, and the
 * rows change when the next forecast arrives through setForecast().
 */
#include "features/reports/cost_forecast_table_model.h"

#include "core/forecast/forecast_texts.h"
#include "core/utils/number_format.h"

#include <QFont>

namespace vexlow {
namespace {

// Cause columns run from FirstCauseColumn up to, but not including, kOnDateColumn.
bool isCauseColumn(int column) {
    return column >= CostForecastTableModel::FirstCauseColumn &&
           column < CostForecastTableModel::kOnDateColumn;
}

// Column FirstCauseColumn (4) maps to the first cause in kForecastCauses, column 5 to the second,
// and so on. Callers check isCauseColumn() first.
ForecastCause causeOf(int column) {
    return kForecastCauses[static_cast<std::size_t>(column - CostForecastTableModel::FirstCauseColumn)];
}

} // namespace

CostForecastTableModel::CostForecastTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void CostForecastTableModel::setForecast(const CostForecast& forecast) {
    beginResetModel();
    m_employees = forecast.employees;
    m_scenario = forecast.scenario;
    endResetModel();
}

int CostForecastTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_employees.size());
}

int CostForecastTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

// An employee has their own rise exactly when the scenario's per-employee map holds their id;
// otherwise the rise shown is the shared one.
bool CostForecastTableModel::hasOwnRaise(const EmployeeForecast& employee) const {
    return m_scenario.employeeRaisePct.contains(employee.employeeId);
}

QString CostForecastTableModel::displayText(const EmployeeForecast& employee, int column) const {
    const ForecastFigures& figures = employee.annual;
    if (isCauseColumn(column))
        return forecast_texts::change(figures.cause(causeOf(column)));
    switch (column) {
    case NameColumn:
        return employee.name;
    case JobTitleColumn:
        return employee.jobTitle;
    case RaiseColumn:
        return forecast_texts::raise(employee.raisePct);
    case TodayColumn:
        return forecast_texts::money(figures.today);
    case kOnDateColumn:
        return forecast_texts::money(figures.onDate);
    default:
        // Only kDifferenceColumn reaches the default case.
        return forecast_texts::change(figures.difference());
    }
}

QVariant CostForecastTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_employees.size())
        return {};
    const EmployeeForecast& employee = m_employees.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return displayText(employee, column);
    case Qt::EditRole:
        // The editor opens with the employee's own rise, or empty when they follow the shared
        // rise. Committing that empty text unchanged just recomputes with the same rises.
        return column == RaiseColumn && hasOwnRaise(employee) ? plainDecimal(employee.raisePct) : QString();
    case Qt::TextAlignmentRole:
        // Rise and every column after it hold numbers, so they are right-aligned.
        return column >= RaiseColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                     : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole: {
        if (column != RaiseColumn && column != kDifferenceColumn)
            return {};
        QFont font;
        // The difference is always bold; the rise is bold only when it is the employee's own.
        font.setBold(column == kDifferenceColumn || hasOwnRaise(employee));
        return font;
    }
    case Qt::ToolTipRole:
        if (column == RaiseColumn)
            return hasOwnRaise(employee) ? QStringLiteral("Their own rise; clear it for everyone's")
                                         : QStringLiteral("Everyone's rise; double-click to give their own");
        return column == NameColumn && !employee.note.isEmpty() ? QVariant(employee.note) : QVariant();
    default:
        return {};
    }
}

QVariant CostForecastTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return section >= RaiseColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    if (isCauseColumn(section))
        return forecast_texts::causeHeading(causeOf(section));
    switch (section) {
    case NameColumn:
        return QStringLiteral("Employee");
    case JobTitleColumn:
        return QStringLiteral("Job title");
    case RaiseColumn:
        return QStringLiteral("Rise");
    case TodayColumn:
        return QStringLiteral("Today");
    case kOnDateColumn:
        // The on-date heading follows the scenario's date, so it changes with each forecast.
        return forecast_texts::onDate(m_scenario.on);
    default:
        return QStringLiteral("Difference");
    }
}

Qt::ItemFlags CostForecastTableModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only Rise cells are editable.
    return index.column() == RaiseColumn ? flags | Qt::ItemIsEditable : flags;
}

bool CostForecastTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || index.column() != RaiseColumn || index.row() >= m_employees.size())
        return false;
    const qint64 employeeId = m_employees.at(index.row()).employeeId;
    // Blank text, including text of only spaces, asks to return the employee to the shared rise.
    const QString text = value.toString().trimmed();
    if (text.isEmpty()) {
        emit employeeRaiseChanged(employeeId, std::nullopt);
        return true;
    }
    QString problem;
    const std::optional<double> raise = forecast_scenario::parseRaise(text, &problem);
    // Returning false keeps the refused text from being taken, while the panel shows the problem.
    if (!raise) {
        emit raiseRefused(problem);
        return false;
    }
    // No dataChanged is emitted here; the panel's recompute resets the model with the new
    // forecast.
    emit employeeRaiseChanged(employeeId, raise);
    return true;
}

} // namespace vexlow
