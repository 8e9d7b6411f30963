#pragma once

#include "core/reporting/job_cost_candidates.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QListView;
class QSortFilterProxyModel;
class QStandardItemModel;

namespace vexlow {

class VxTextField;

// Who the job comparison weighs, as the user ticked them.
struct ChosenCandidates {
    QList<qint64> employeeIds;
    QStringList jobTitles;
    QList<qint64> subcontractorIds;

    bool isEmpty() const {
        return employeeIds.isEmpty() && jobTitles.isEmpty() && subcontractorIds.isEmpty();
    }
};

// The company's job titles, employees and subcontractors in one list to tick, with a search field that
// narrows it by name or trade. Space ticks the current row from the keyboard.
class JobCostCandidateList final : public QWidget {
    Q_OBJECT

public:
    explicit JobCostCandidateList(QWidget* parent = nullptr);

    void setCandidates(const QList<CandidateChoice>& employees, const QList<CandidateChoice>& subcontractors);
    ChosenCandidates chosen() const;
    // Ticks the row whose text starts with `text`, as a click on its box would; false when there is none.
    bool tick(const QString& text);

signals:
    void changed();

private:
    QStandardItemModel* m_model;
    QSortFilterProxyModel* m_filter;
    QListView* m_view;
    VxTextField* m_search;
};

} // namespace vexlow
