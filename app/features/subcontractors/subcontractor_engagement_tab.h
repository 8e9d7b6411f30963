#pragma once

#include "core/models/subcontractor_company_link.h"

#include <QAbstractTableModel>
#include <QList>
#include <QWidget>
#include <optional>

namespace vexlow {

// The links of a subcontractor to one company, as the rate history lists them.
class RateHistoryTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { EffectiveDate, Rate, Type, ColumnCount };
    enum Role { IsCurrentRole = Qt::UserRole };

    explicit RateHistoryTableModel(QList<SubcontractorCompanyLink> links, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<SubcontractorCompanyLink> m_links;
};

// Tab "Engagement": the current terms with the active company and, once the rate has changed, the
// history of rates.
class SubcontractorEngagementTab final : public QWidget {
    Q_OBJECT

public:
    SubcontractorEngagementTab(const std::optional<SubcontractorCompanyLink>& current,
                               const QList<SubcontractorCompanyLink>& history, QWidget* parent = nullptr);
};

} // namespace vexlow
