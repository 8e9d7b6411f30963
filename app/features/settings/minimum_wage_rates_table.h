#pragma once

#include "core/minimum_wage/minimum_wage_rates.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QTableView>

namespace vexlow {

// Every set of minimum wage rates, the latest effective date first: the set in force on `today` carries the
// "active" badge, a later one reads "(not yet in force)" and one entered again for its date "(replaced)".
class MinimumWageRatesModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { FromColumn, Adult, Youth, Under18, Apprentice, ColumnCount };
    static constexpr int IsInForceRole = Qt::UserRole;

    MinimumWageRatesModel(MinimumWageRateTable rates, const QDate& today, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString fromText(const MinimumWageRates& rates) const;

    MinimumWageRateTable m_rates;
    QList<MinimumWageRates> m_rows; // the latest first
    const MinimumWageRates* m_inForce;
    QDate m_today;
};

// Read-only table of the sets, as tall as its rows so the page around it scrolls.
class MinimumWageRatesTable final : public QTableView {
    Q_OBJECT

public:
    MinimumWageRatesTable(const MinimumWageRateTable& rates, const QDate& today, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace vexlow
