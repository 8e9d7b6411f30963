/*
 * A check-box list model of the export dialog's companies. Ticks are kept as a list of company
 * ids, not per row: an id is appended when ticked and removed when unticked, so the list holds the
 * order of ticking, and the constructor ticks all of them in list order.
 */
#include "features/settings/bundle_company_check_model.h"

namespace vexlow {

BundleCompanyCheckModel::BundleCompanyCheckModel(QList<CompanyChoice> companies, QObject* parent)
    : QAbstractListModel(parent), m_companies(std::move(companies)) {
    for (const CompanyChoice& company : m_companies)
        m_ticked.append(company.id);
}

int BundleCompanyCheckModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the root has rows.
    return parent.isValid() ? 0 : int(m_companies.size());
}

QVariant BundleCompanyCheckModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_companies.size())
        return {};
    const CompanyChoice& company = m_companies.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return company.displayName;
    case Qt::CheckStateRole:
        // The check state comes from whether the row's id is in m_ticked.
        return m_ticked.contains(company.id) ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool BundleCompanyCheckModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // A locked model, another role or a row out of range is refused with false.
    if (m_locked || role != Qt::CheckStateRole || !index.isValid() || index.row() >= m_companies.size())
        return false;
    const qint64 id = m_companies.at(index.row()).id;
    const bool tick = value.toInt() == Qt::Checked;
    // Setting the state a row already has changes nothing and emits nothing, so no id enters
    // m_ticked twice. With A, B, C ticked, unticking B and ticking it again gives A, C, B.
    if (tick == m_ticked.contains(id))
        return false;
    if (tick)
        m_ticked.append(id);
    else
        m_ticked.removeAll(id);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags BundleCompanyCheckModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // ItemIsSelectable is left out, so rows can be ticked but not selected.
    return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
}

} // namespace vexlow
