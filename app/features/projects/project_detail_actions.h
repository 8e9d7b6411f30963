#pragma once

#include "core/models/project.h"
#include "core/reporting/project_labour_report_data.h"
#include "features/projects/project_assignment_queries.h"
#include "shared/app_context.h"

#include <functional>

class QWidget;

namespace vexlow {

// What the project detail screen's buttons do: each asks the user, writes, reports a failure in the
// window's notice bar and reloads the screen after a change.
class ProjectDetailActions {
public:
    ProjectDetailActions(const AppContext& context, const Project& project, QWidget* host,
                         std::function<void()> reload);

    void assignEmployee();
    void editEmployee(const ProjectEmployeeLabour& assignment);
    void removeEmployee(const ProjectEmployeeLabour& assignment);
    void assignSubcontractor();
    void editSubcontractor(const ProjectSubcontractorLabour& assignment);
    void removeSubcontractor(const ProjectSubcontractorLabour& assignment);
    void addNote();

private:
    std::optional<qint64> activeCompanyId() const;
    // Who can be assigned, read by `load`; none, with the failure in the notice bar, when it cannot be read.
    std::optional<QList<AssignableWorker>> choices(QList<AssignableWorker> (*load)(SqliteConnection&, qint64),
                                                   qint64 companyId);
    // Runs `change`; a failure goes to the notice bar with `prefix`. The screen reloads either way, so it
    // shows what is stored.
    void applyChange(const QString& prefix, const std::function<void()>& change);
    void notify(const QString& text);

    AppContext m_context;
    Project m_project;
    QWidget* m_host;
    std::function<void()> m_reload;
};

} // namespace vexlow
