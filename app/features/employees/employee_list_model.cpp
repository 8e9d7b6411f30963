/*
 * Holds the employee list's rows and each employee's minimum wage flag, and turns them into table
 * cells. It supplies display text per column, a monospace font for the true cost column, and
 * custom roles read by the indicator delegate and the screen. setRows replaces every row with a
 * model reset. setMinimumWageFlags only announces a change to the indicator column, the only
 * column whose roles read the flags. Rows stay in load order; sorting and hiding are done by the
 * filter.
 */
#include "features/employees/employee_list_model.h"

#include "core/models/stored_codes.h"
#include "core/utils/number_format.h"
#include "shared/theme/app_theme.h"

namespace vexlow {
namespace {

constexpr int kCellPixelSize = 11;

} // namespace

EmployeeListModel::EmployeeListModel(QObject* parent) : QAbstractTableModel(parent) {}

void EmployeeListModel::setRows(QList<EmployeeCostRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void EmployeeListModel::setMinimumWageFlags(QHash<qint64, MinimumWageFlag> flags) {
    m_minimumWage = std::move(flags);
    // With no rows there is no range to announce, and index(-1, …) would be invalid.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, IndicatorColumn), index(rowCount() - 1, IndicatorColumn));
}

int EmployeeListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int EmployeeListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EmployeeListModel::data(const QModelIndex& index, int role) const {
    // Rejects indexes left over from before a reset, which may point past the current rows.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const EmployeeCostRow& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, index.column());
    case Qt::FontRole:
        // Only the true cost column sets a font; the empty QVariant leaves the view's default font
        // for every other column.
        return index.column() == TrueCostColumn ? QVariant(AppTheme::monospaceFont(kCellPixelSize, true))
                                                : QVariant();
    case IndicatorRole:
        return QVariant::fromValue(static_cast<int>(indicatorOf(row)));
    case EmployeeIdRole:
        return QVariant::fromValue(row.employeeId);
    case MinimumWageRole:
        // An employee with no entry gets the level of a default-constructed MinimumWageFlag,
        // passed as a plain integer that the delegate casts back.
        return QVariant::fromValue(static_cast<int>(m_minimumWage.value(row.employeeId).level));
    case Qt::AccessibleTextRole:
        return index.column() == IndicatorColumn ? QVariant(indicatorWords(row)) : QVariant();
    case Qt::ToolTipRole: {
        const auto flag = m_minimumWage.constFind(row.employeeId);
        // A tooltip appears only on the indicator column, and only for employees with a flag
        // entry.
        return index.column() == IndicatorColumn && flag != m_minimumWage.cend() ? QVariant(flag->tip)
                                                                                 : QVariant();
    }
    default:
        return {};
    }
}

QVariant EmployeeListModel::displayText(const EmployeeCostRow& row, int column) const {
    switch (column) {
    case NameColumn:
        return row.fullName();
    case JobTitleColumn:
        return row.jobTitle;
    case PayRateColumn:
        return payRateText(row);
    case TrueCostColumn:
        return formatMoney(row.trueCost);
    case StatusColumn:
        return statusOf(row);
    case ActionColumn:
        return QStringLiteral("View");
    default:
        return {};
    }
}

QVariant EmployeeListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return QStringLiteral("Name");
    case JobTitleColumn:
        return QStringLiteral("Job Title");
    case PayRateColumn:
        return QStringLiteral("Pay Rate");
    case TrueCostColumn:
        return QStringLiteral("True Cost");
    case StatusColumn:
        return QStringLiteral("Status");
    // The indicator and action columns get empty titles.
    default:
        return QString();
    }
}

EmployeeListModel::Indicator EmployeeListModel::indicatorOf(const EmployeeCostRow& row) {
    if (row.isUnder21)
        return Indicator::Under21;
    return row.isApprentice ? Indicator::Apprentice : Indicator::None;
}

// The indicator column's icons in words, for assistive technology: "Under 21", "Apprentice" and the
// minimum wage warning.
QString EmployeeListModel::indicatorWords(const EmployeeCostRow& row) const {
    QStringList words;
    switch (indicatorOf(row)) {
    case Indicator::Under21:
        words.append(QStringLiteral("Under 21"));
        break;
    case Indicator::Apprentice:
        words.append(QStringLiteral("Apprentice"));
        break;
    case Indicator::None:
        break;
    }
    // A flag with an empty tip adds no words; an employee under 21 with a tip reads "Under 21, "
    // followed by the tip.
    if (const auto flag = m_minimumWage.constFind(row.employeeId);
        flag != m_minimumWage.cend() && !flag->tip.isEmpty())
        words.append(flag->tip);
    return words.join(QStringLiteral(", "));
}

QString EmployeeListModel::payRateText(const EmployeeCostRow& row) {
    return formatMoney(row.payRate) + QStringLiteral(" / ") + row.payType;
}

QString EmployeeListModel::statusOf(const EmployeeCostRow& row) {
    return row.isActive ? QString(codes::kEmployeeActive) : QString(codes::kEmployeeInactive);
}

} // namespace vexlow
