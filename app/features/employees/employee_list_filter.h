/*
 * Declares the proxy between EmployeeListModel and the list view, holding the search text, the
 * status and the sort order that the screen sets. It starts on active employees, sorted by name,
 * with no search. It keeps a plain pointer to the model it filters, so that model must outlive it.
 */
#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace vexlow {

class EmployeeListModel;
struct EmployeeCostRow;

// Search, status filter and sort order of the employee list, over the rows of an EmployeeListModel.
class EmployeeListFilter final : public QSortFilterProxyModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeListFilter)

public:
    enum class Status { Active, Inactive, All };
    enum class SortOrder { Name, CostDescending, CostAscending, StartDate };

    explicit EmployeeListFilter(EmployeeListModel* rows, QObject* parent = nullptr);

    void setSearchText(const QString& text);
    void setStatus(Status status);
    void setSortOrder(SortOrder order);
    const QString& searchText() const { return m_searchText; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    bool matchesSearch(const EmployeeCostRow& row) const;
    bool matchesStatus(const EmployeeCostRow& row) const;

    // The same model as the source model, kept with its own type so rows can be read as
    // EmployeeCostRow rather than through data().
    EmployeeListModel* m_rows;
    QString m_searchText;
    // The search in lower case, compared against lowercased names and job titles; m_searchText
    // keeps the text as typed, for the empty-state message.
    QString m_loweredSearch;
    Status m_status = Status::Active;
    SortOrder m_sortOrder = SortOrder::Name;
};

} // namespace vexlow
