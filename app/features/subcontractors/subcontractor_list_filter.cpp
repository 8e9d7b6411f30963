/*
 * Proxy over SubcontractorListModel that keeps rows by active flag and by a case-insensitive text
 * match. Each setter stores its value and calls invalidateFilter, so every source row is tested
 * again at once.
 */
#include "features/subcontractors/subcontractor_list_filter.h"

#include "features/subcontractors/subcontractor_list_model.h"

namespace vexlow {

SubcontractorListFilter::SubcontractorListFilter(SubcontractorListModel* rows, QObject* parent)
    : QSortFilterProxyModel(parent), m_rows(rows) {
    setSourceModel(rows);
}

void SubcontractorListFilter::setSearchText(const QString& text) {
    m_searchText = text;
    // A lowered copy is kept so filterAcceptsRow lowers only the row's texts.
    m_loweredSearch = text.toLower();
    invalidateFilter();
}

void SubcontractorListFilter::setStatus(Status status) {
    m_status = status;
    invalidateFilter();
}

bool SubcontractorListFilter::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const {
    const SubcontractorListRow& row = m_rows->rowAt(sourceRow);
    // The status test runs first; with Active chosen, an inactive row is dropped before any text
    // comparison.
    if (m_status != Status::All && row.subcontractor.isActive != (m_status == Status::Active))
        return false;
    if (m_loweredSearch.isEmpty())
        return true;
    // A missing trade compares as an empty string; e.g. the search "plu" keeps a row with trade
    // "Plumber".
    return row.displayName().toLower().contains(m_loweredSearch) ||
           row.trade.value_or(QString()).toLower().contains(m_loweredSearch);
}

} // namespace vexlow
