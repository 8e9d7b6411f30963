#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace vexlow {

class SubcontractorListModel;

// The search and status of the subcontractor list: a row stays when its display name or trade contains the
// text, ignoring case (an empty text keeps every row), and it is active, inactive or either as chosen.
class SubcontractorListFilter final : public QSortFilterProxyModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubcontractorListFilter)

public:
    explicit SubcontractorListFilter(SubcontractorListModel* rows, QObject* parent = nullptr);

    enum class Status { Active, Inactive, All };

    void setSearchText(const QString& text);
    void setStatus(Status status);
    const QString& searchText() const { return m_searchText; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    SubcontractorListModel* m_rows;
    QString m_searchText;
    QString m_loweredSearch;
    Status m_status = Status::Active;
};

} // namespace vexlow
