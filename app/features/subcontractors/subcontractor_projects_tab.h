#pragma once

#include "features/subcontractors/subcontractor_detail_queries.h"

#include <QList>
#include <QWidget>
#include <utility>

namespace vexlow {

// The two lines at the right of an assignment's box: "Agreed: £…" (empty without an agreed amount)
// and the assigned-from date, or "—".
std::pair<QString, QString> assignmentRightLines(const subcontractor_detail::ProjectAssignment& assignment);

// Tab "Projects": one box per project the subcontractor is assigned to.
class SubcontractorProjectsTab final : public QWidget {
    Q_OBJECT

public:
    explicit SubcontractorProjectsTab(const QList<subcontractor_detail::ProjectAssignment>& assignments,
                                      QWidget* parent = nullptr);
};

} // namespace vexlow
