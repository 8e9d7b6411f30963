#pragma once

#include "features/settings/data_management_queries.h"

#include <QAbstractListModel>
#include <QList>

namespace vexlow {

// The companies of the export dialog, each with a check box, all ticked at first. It remembers the
// order in which companies were ticked (at first the order of the list), which is the order of the
// bundle. While locked, ticking does nothing.
class BundleCompanyCheckModel final : public QAbstractListModel {
    Q_OBJECT

public:
    explicit BundleCompanyCheckModel(QList<CompanyChoice> companies, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const QList<qint64>& tickedIds() const { return m_ticked; }
    void setLocked(bool locked) { m_locked = locked; }

private:
    QList<CompanyChoice> m_companies;
    QList<qint64> m_ticked;
    bool m_locked = false;
};

} // namespace vexlow
