/*
 * Lists job titles, employees and subcontractors as tickable rows under a search field that
 * filters them. setCandidates() fills the source model, and each row carries its kind and its key
 * in item data roles. chosen() reads back the ticked rows sorted by kind, and tick() ticks a row
 * by its leading text. Any item change in the model, such as a tick, is passed on through the
 * changed signal.
 */
#include "features/reports/job_cost_candidate_list.h"

#include "shared/controls/vx_text_field.h"

#include <QListView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// Custom data roles hold the row's Kind and either an employee or subcontractor id or a job title.
enum Role { KindRole = Qt::UserRole, IdRole, TitleRole };
enum class Kind { JobTitle, Employee, Subcontractor };

QStandardItem* candidateItem(const QString& text, Kind kind, const QVariant& key) {
    auto* item = new QStandardItem(text);
    item->setCheckable(true);
    item->setEditable(false);
    item->setData(static_cast<int>(kind), KindRole);
    // Job titles are keyed by their text under TitleRole, and people by id under IdRole.
    item->setData(key, kind == Kind::JobTitle ? TitleRole : IdRole);
    return item;
}

// Shows the name with the trade, or with the fallback text when the trade is empty.
QString withTrade(const CandidateChoice& choice, const QString& fallback) {
    return choice.name + QStringLiteral(" — ") + (choice.trade.isEmpty() ? fallback : choice.trade);
}

} // namespace

JobCostCandidateList::JobCostCandidateList(QWidget* parent)
    : QWidget(parent), m_model(new QStandardItemModel(this)), m_filter(new QSortFilterProxyModel(this)),
      m_view(new QListView), m_search(new VxTextField({}, QStringLiteral("Search name or trade..."))) {
    m_filter->setSourceModel(m_model);
    m_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_view->setModel(m_filter);
    m_view->setObjectName(QStringLiteral("job-candidates"));
    m_view->setUniformItemSizes(true);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_search->setObjectName(QStringLiteral("job-candidate-search"));
    connect(m_search, &VxTextField::edited, this,
            [this](const QString& text) { m_filter->setFilterFixedString(text.trimmed()); });
    // itemChanged fires when a row is ticked or unticked, and is passed on as changed.
    connect(m_model, &QStandardItemModel::itemChanged, this, &JobCostCandidateList::changed);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_search);
    layout->addWidget(m_view, 1);
}

void JobCostCandidateList::setCandidates(const QList<CandidateChoice>& employees,
                                         const QList<CandidateChoice>& subcontractors) {
    // Clearing drops every tick, so a refill starts with nothing chosen.
    m_model->clear();
    for (const QString& title : job_cost_candidates::jobTitles(employees)) {
        // Counts employees whose trade equals the title ignoring case, so "Plumber" and "plumber"
        // both count toward it.
        qsizetype count = 0;
        for (const CandidateChoice& employee : employees)
            count += employee.trade.compare(title, Qt::CaseInsensitive) == 0 ? 1 : 0;
        m_model->appendRow(
            candidateItem(title + QStringLiteral(" — every %1 (%2)").arg(title.toLower()).arg(count),
                          Kind::JobTitle, title));
    }
    for (const CandidateChoice& employee : employees)
        m_model->appendRow(
            candidateItem(withTrade(employee, QStringLiteral("no job title")), Kind::Employee, employee.id));
    for (const CandidateChoice& subcontractor : subcontractors)
        m_model->appendRow(candidateItem(withTrade(subcontractor, QStringLiteral("no trade")) +
                                             QStringLiteral(" (subcontractor)"),
                                         Kind::Subcontractor, subcontractor.id));
}

ChosenCandidates JobCostCandidateList::chosen() const {
    ChosenCandidates chosen;
    // Walks the source model, not the filter, so ticked rows hidden by the search are still
    // chosen.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem* item = m_model->item(row);
        if (item->checkState() != Qt::Checked)
            continue;
        switch (static_cast<Kind>(item->data(KindRole).toInt())) {
        case Kind::JobTitle:
            chosen.jobTitles.append(item->data(TitleRole).toString());
            break;
        case Kind::Employee:
            chosen.employeeIds.append(item->data(IdRole).toLongLong());
            break;
        case Kind::Subcontractor:
            chosen.subcontractorIds.append(item->data(IdRole).toLongLong());
            break;
        }
    }
    return chosen;
}

bool JobCostCandidateList::tick(const QString& text) {
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem* item = m_model->item(row);
        // Matches case-sensitively at the start of the row's text and ticks only the first match,
        // in the order titles, employees, subcontractors. Returns false when nothing matches.
        if (item->text().startsWith(text)) {
            item->setCheckState(Qt::Checked);
            return true;
        }
    }
    return false;
}

} // namespace vexlow
