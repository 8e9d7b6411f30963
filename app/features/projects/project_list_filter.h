#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace vexlow {

class ProjectListModel;

// Search on project or client name and the status filter of the project list; the load order stays.
class ProjectListFilter final : public QSortFilterProxyModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProjectListFilter)

public:
    static inline const QString kAllStatuses = QStringLiteral("all");

    explicit ProjectListFilter(ProjectListModel* projects, QObject* parent = nullptr);

    void setSearchText(const QString& text);
    // A status value, or kAllStatuses.
    void setStatus(const QString& status);
    const QString& status() const { return m_status; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    ProjectListModel* m_projects;
    QString m_loweredSearch;
    QString m_status;
};

} // namespace vexlow
