/*
 * Holds a copy of the companies together with the active company's id, and answers the display
 * text and the custom roles per row. setCompanies replaces both together inside a model reset.
 */
#include "features/settings/company_list_model.h"

#include "core/models/company.h"

namespace vexlow {

CompanyListModel::CompanyListModel(QObject* parent) : QAbstractListModel(parent) {}

void CompanyListModel::setCompanies(const QList<Company>& companies, const std::optional<qint64>& activeId) {
    beginResetModel();
    m_companies = companies;
    m_activeId = activeId;
    endResetModel();
}

int CompanyListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_companies.size());
}

QVariant CompanyListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_companies.size())
        return {};
    const Company& company = m_companies.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return company.displayName();
    case IndustryRole:
        return company.industry.value_or(QString());
    case RegistrationRole:
        return company.companyRegistrationNumber.value_or(QString());
    case ActiveRole:
        // The has_value check keeps rows from matching when no company is active, even for a
        // company whose id is also empty.
        return m_activeId.has_value() && company.id == m_activeId;
    default:
        return {};
    }
}

} // namespace vexlow
