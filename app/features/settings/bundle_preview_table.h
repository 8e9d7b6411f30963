#pragma once

#include "core/bundle/bundle_preview.h"

#include <QAbstractTableModel>
#include <QTableView>

namespace vexlow {

class ColumnShares;

// One row per company of an unlocked bundle: its name and its numbers of employees, subcontractors and
// projects.
class BundlePreviewModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { CompanyColumn, EmployeesColumn, SubcontractorsColumn, ProjectsColumn, ColumnCount };

    explicit BundlePreviewModel(QObject* parent = nullptr);

    void setCompanies(const QList<BundleCompanyPreview>& companies);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<BundleCompanyPreview> m_companies;
};

// The preview in a table with a navy header row, its columns sharing the width 3 : 1 : 1 : 1.
class BundlePreviewTable final : public QTableView {
    Q_OBJECT

public:
    explicit BundlePreviewTable(QWidget* parent = nullptr);

    void setCompanies(const QList<BundleCompanyPreview>& companies);

private:
    BundlePreviewModel* m_model;
    ColumnShares* m_columns;
};

} // namespace vexlow
