/*
 * Declares a flat list model over companies, with extra roles for industry, registration number
 * and the active marker.
 */
#pragma once

#include "core/models/company.h"

#include <QAbstractListModel>
#include <QList>
#include <optional>

namespace vexlow {

// The companies of the application state in its order, marking the active one.
class CompanyListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    // The roles start above Qt::UserRole so they cannot clash with Qt's own roles.
    enum Role { IndustryRole = Qt::UserRole + 1, RegistrationRole, ActiveRole };

    explicit CompanyListModel(QObject* parent = nullptr);

    void setCompanies(const QList<Company>& companies, const std::optional<qint64>& activeId);
    // The reference points into m_companies, so the next setCompanies invalidates it; callers copy
    // the company first.
    const Company& companyAt(int row) const { return m_companies.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<Company> m_companies;
    std::optional<qint64> m_activeId;
};

} // namespace vexlow
