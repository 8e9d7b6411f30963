#pragma once

#include "core/models/company_defaults.h"

#include <QAbstractTableModel>
#include <QList>
#include <QTableView>

namespace vexlow {

// The versions of a company's statutory rates, greatest effective date first: the first row is the
// version in force.
class RateHistoryModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // True on the version in force, which carries the "active" badge.
    static constexpr int IsInForceRole = Qt::UserRole;

    explicit RateHistoryModel(QList<CompanyDefaults> versions, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<CompanyDefaults> m_versions;
};

// Read-only table of the rate history, as tall as its rows so the page around it scrolls, with an
// "active" badge after the date of the version in force.
class RateHistoryTable final : public QTableView {
    Q_OBJECT

public:
    explicit RateHistoryTable(const QList<CompanyDefaults>& versions, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace vexlow
