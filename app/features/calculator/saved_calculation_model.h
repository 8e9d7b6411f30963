#pragma once

#include "core/models/quick_calculation.h"

#include <QAbstractListModel>
#include <QList>

namespace vexlow {

// The saved calculations in the order loaded (newest first), with the texts their lines show.
class SavedCalculationModel final : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SavedCalculationModel)

public:
    // Qt::DisplayRole is the label.
    enum Role { DescriptionRole = Qt::UserRole + 1, MonthlyRole, AnnualRole, SavedAtRole };

    explicit SavedCalculationModel(QObject* parent = nullptr);

    void setCalculations(QList<QuickCalculation> calculations);
    const QuickCalculation& calculationAt(int row) const { return m_calculations.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // "dd/MM/yyyy HH:mm", empty when the date is missing.
    static QString savedAtText(const QuickCalculation& calculation);

private:
    QList<QuickCalculation> m_calculations;
};

} // namespace vexlow
