/*
 * Turns the company summaries of an unlocked bundle into a flat four-column table. The view shows
 * them with a styled header and proportional column widths. setCompanies on the view resets the
 * model and then reapplies the column shares, so the widths follow the new content.
 */
#include "features/settings/bundle_preview_table.h"

#include "shared/controls/read_only_table.h"
#include "shared/theme/app_theme.h"

#include <QHeaderView>
#include <array>

namespace vexlow {
namespace {

// Maps a count column to its field. CompanyColumn and any out-of-range column give 0, although
// data never calls this for CompanyColumn.
int countIn(const BundleCompanyPreview& company, int column) {
    switch (column) {
    case BundlePreviewModel::EmployeesColumn:
        return company.employeeCount;
    case BundlePreviewModel::SubcontractorsColumn:
        return company.subcontractorCount;
    case BundlePreviewModel::ProjectsColumn:
        return company.projectCount;
    default:
        return 0;
    }
}

} // namespace

BundlePreviewModel::BundlePreviewModel(QObject* parent) : QAbstractTableModel(parent) {}

void BundlePreviewModel::setCompanies(const QList<BundleCompanyPreview>& companies) {
    // A full reset makes attached views drop every old row before the new list is shown.
    beginResetModel();
    m_companies = companies;
    endResetModel();
}

int BundlePreviewModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: any valid parent has no children.
    return parent.isValid() ? 0 : int(m_companies.size());
}

int BundlePreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BundlePreviewModel::data(const QModelIndex& index, int role) const {
    // Rows past the end, or an invalid index, give an empty QVariant.
    if (!index.isValid() || index.row() >= m_companies.size())
        return {};
    const BundleCompanyPreview& company = m_companies.at(index.row());
    if (role == Qt::DisplayRole)
        return index.column() == CompanyColumn ? QVariant(company.displayName)
                                               : QVariant(countIn(company, index.column()));
    // Only the count columns are centred; the company name keeps the default alignment.
    if (role == Qt::TextAlignmentRole && index.column() != CompanyColumn)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

QVariant BundlePreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The titles are in the order of the Column enum. A section outside 0 to ColumnCount-1 gets an
    // empty string.
    static const std::array<QString, ColumnCount> titles{
        QStringLiteral("Company"), QStringLiteral("Employees"), QStringLiteral("Subcontractors"),
        QStringLiteral("Projects")};
    return section >= 0 && section < ColumnCount ? titles.at(section) : QString();
}

BundlePreviewTable::BundlePreviewTable(QWidget* parent)
    : QTableView(parent), m_model(new BundlePreviewModel(this)) {
    setObjectName(QStringLiteral("bundle-preview"));
    setModel(m_model);
    setUpReadOnlyTable(this, true);
    setWordWrap(false);
    // The counts never get so narrow that their titles are cut; the company column takes the rest.
    m_columns = new ColumnShares(this, {3, 1, 1, 1}, BundlePreviewModel::CompanyColumn, true);
    setStyleSheet(QStringLiteral("QHeaderView::section { background: %1; color: #FFFFFF; border: none; "
                                 "border-right: 1px solid %2; padding: 4px; }")
                      .arg(AppTheme::cssColor(AppTheme::kNavy), AppTheme::cssColor(AppTheme::kBorderGrey)));
}

void BundlePreviewTable::setCompanies(const QList<BundleCompanyPreview>& companies) {
    m_model->setCompanies(companies);
    // Applied after the reset so the shares are worked out against the new rows.
    m_columns->apply();
}

} // namespace vexlow
