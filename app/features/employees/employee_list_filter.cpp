/*
 * Filters and orders the employee list's rows without copying them: each test reads the row
 * straight from the EmployeeListModel through rowAt, using the source row numbers the proxy passes
 * in. A row is shown only when it passes both the status test and the lowercased search test.
 * Order comes from the chosen SortOrder, not from the sorted column. Search and status changes
 * only refilter, while a new sort order invalidates both filtering and sorting.
 */
#include "features/employees/employee_list_filter.h"

#include "features/employees/employee_list_model.h"

namespace vexlow {

EmployeeListFilter::EmployeeListFilter(EmployeeListModel* rows, QObject* parent)
    : QSortFilterProxyModel(parent), m_rows(rows) {
    setSourceModel(rows);
    // Any column will do: lessThan compares whole rows by the chosen order.
    sort(0);
}

void EmployeeListFilter::setSearchText(const QString& text) {
    m_searchText = text;
    // Lowered once here, so each row test lowers only the row's own fields.
    m_loweredSearch = text.toLower();
    invalidateFilter();
}

void EmployeeListFilter::setStatus(Status status) {
    m_status = status;
    invalidateFilter();
}

void EmployeeListFilter::setSortOrder(SortOrder order) {
    m_sortOrder = order;
    invalidate();
}

bool EmployeeListFilter::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const {
    const EmployeeCostRow& row = m_rows->rowAt(sourceRow);
    return matchesStatus(row) && matchesSearch(row);
}

bool EmployeeListFilter::matchesSearch(const EmployeeCostRow& row) const {
    // A substring match in either the full name or the job title; an empty search passes every
    // row. A search for "ENG" is stored as "eng" and finds a job title of "Engineer".
    return m_loweredSearch.isEmpty() || row.fullName().toLower().contains(m_loweredSearch) ||
           row.jobTitle.toLower().contains(m_loweredSearch);
}

bool EmployeeListFilter::matchesStatus(const EmployeeCostRow& row) const {
    switch (m_status) {
    case Status::Active:
        return row.isActive;
    case Status::Inactive:
        return !row.isActive;
    case Status::All:
        break;
    }
    return true;
}

bool EmployeeListFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const EmployeeCostRow& a = m_rows->rowAt(left.row());
    const EmployeeCostRow& b = m_rows->rowAt(right.row());
    switch (m_sortOrder) {
    case SortOrder::Name:
        // Plain character codes: upper case sorts before lower case.
        return a.fullName() < b.fullName();
    case SortOrder::CostDescending:
        // The comparison is reversed to put the highest cost first, while the proxy itself keeps
        // its ascending sort from the constructor.
        return a.trueCost > b.trueCost;
    case SortOrder::CostAscending:
        return a.trueCost < b.trueCost;
    case SortOrder::StartDate:
        return a.startDate < b.startDate;
    }
    return false;
}

} // namespace vexlow
