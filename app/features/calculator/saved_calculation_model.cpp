/*
 * Holds the list of saved calculations and turns each one into the texts that the row delegate and
 * the summary dialog show. setCalculations swaps the whole list inside a model reset, so views
 * rebuild instead of tracking single rows.
 */
#include "features/calculator/saved_calculation_model.h"

#include "core/utils/date_time.h"
#include "core/utils/number_format.h"

namespace vexlow {

SavedCalculationModel::SavedCalculationModel(QObject* parent) : QAbstractListModel(parent) {}

void SavedCalculationModel::setCalculations(QList<QuickCalculation> calculations) {
    beginResetModel();
    m_calculations = std::move(calculations);
    endResetModel();
}

int SavedCalculationModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_calculations.size());
}

QString SavedCalculationModel::savedAtText(const QuickCalculation& calculation) {
    return calculation.createdAt ? formatDisplayDateTime(*calculation.createdAt) : QString();
}

QVariant SavedCalculationModel::data(const QModelIndex& index, int role) const {
    // A row past the end gives an empty value instead of reading beyond the list.
    if (!index.isValid() || index.row() >= m_calculations.size())
        return {};
    const QuickCalculation& calculation = m_calculations.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return calculation.label;
    case DescriptionRole:
        return calculation.description;
    case MonthlyRole:
        // Each total is a grouped number behind a pound sign and its period name, so both fit the
        // delegate's right-aligned totals column.
        return QStringLiteral("Monthly: £") + groupedNumber(calculation.totalCostMonthly);
    case AnnualRole:
        return QStringLiteral("Annual: £") + groupedNumber(calculation.totalCostAnnual);
    case SavedAtRole:
        return savedAtText(calculation);
    default:
        return {};
    }
}

} // namespace vexlow
