#pragma once

#include "features/subcontractors/subcontractor_list_queries.h"

#include <QAbstractTableModel>
#include <QList>

namespace vexlow {

// The rows of the subcontractor list in load order; the filter hides those the search leaves out.
class SubcontractorListModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubcontractorListModel)

public:
    enum Column {
        NameColumn,
        TradeColumn,
        RateColumn,
        InsuranceColumn,
        VatColumn,
        ActionColumn,
        ColumnCount
    };
    enum Role { InsuranceStatusRole = Qt::UserRole, SubcontractorIdRole };

    explicit SubcontractorListModel(QObject* parent = nullptr);

    // The insurance status of every row is worked out here, once per load, against `now`.
    void setRows(QList<SubcontractorListRow> rows, const QDateTime& now = QDateTime::currentDateTime());
    const SubcontractorListRow& rowAt(int row) const { return m_rows.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant displayText(int row, int column) const;

    QList<SubcontractorListRow> m_rows;
    QList<InsuranceStatus> m_statuses;
};

} // namespace vexlow
