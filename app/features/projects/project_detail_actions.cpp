/*
 * Carries out the project detail page's assignment and note actions. Each action opens a picker,
 * edit dialog or confirmation on the host widget, and the change itself is a
 * project_assignment_queries call on the context's database. The action then calls the reload
 * callback so the page shows what is stored. Failures while loading choices or removing an
 * assignment become a notice on the host's NoticeBar; failures inside the dialogs stay on the
 * dialog. Adding a worker needs both an active company and a project id.
 */
#include "features/projects/project_detail_actions.h"

#include "core/errors.h"
#include "core/state/app_state.h"
#include "features/projects/employee_assignment_dialog.h"
#include "features/projects/project_assignment_queries.h"
#include "features/projects/subcontractor_assignment_dialog.h"
#include "features/projects/worker_choice_dialog.h"
#include "shared/controls/confirm_delete_dialog.h"
#include "shared/controls/notes_tab.h"
#include "shared/controls/notice_bar.h"

namespace vexlow {

namespace queries = project_assignment_queries;

ProjectDetailActions::ProjectDetailActions(const AppContext& context, const Project& project, QWidget* host,
                                           std::function<void()> reload)
    : m_context(context), m_project(project), m_host(host), m_reload(std::move(reload)) {}

std::optional<qint64> ProjectDetailActions::activeCompanyId() const {
    const std::optional<Company>& company = m_context.state.activeCompany();
    // No active company yields none, which makes both assign actions do nothing.
    return company ? company->id : std::nullopt;
}

void ProjectDetailActions::notify(const QString& text) {
    NoticeBar::of(m_host)->show(text, NoticeBar::kStandardMs);
}

std::optional<QList<AssignableWorker>>
ProjectDetailActions::choices(QList<AssignableWorker> (*load)(SqliteConnection&, qint64), qint64 companyId) {
    try {
        return load(m_context.database(), companyId);
    } catch (const std::exception& error) {
        notify(QStringLiteral("Error loading: ") + errorMessage(error));
        return std::nullopt;
    }
}

void ProjectDetailActions::applyChange(const QString& prefix, const std::function<void()>& change) {
    try {
        change();
    } catch (const std::exception& error) {
        notify(prefix + errorMessage(error));
    }
    // Reload runs whether or not the change threw, so the page matches the database either way.
    m_reload();
}

void ProjectDetailActions::assignEmployee() {
    const std::optional<qint64> companyId = activeCompanyId();
    // Both ids are needed for the insert; without either one the action returns silently.
    if (!companyId || !m_project.id)
        return;
    const std::optional<QList<AssignableWorker>> employees =
        choices(queries::assignableEmployees, *companyId);
    if (!employees)
        return;
    WorkerChoiceDialog dialog(
        *employees,
        [this, companyId](qint64 employeeId) {
            queries::assignEmployee(m_context.database(), *m_project.id, *companyId, employeeId);
        },
        m_host);
    dialog.exec();
    // Reloads whatever the dialog's result was.
    m_reload();
}

void ProjectDetailActions::editEmployee(const ProjectEmployeeLabour& assignment) {
    // The id is copied so the callback captures a value rather than the caller's assignment.
    const qint64 assignmentId = assignment.assignmentId;
    EmployeeAssignmentDialog dialog(
        assignment,
        [this, assignmentId](const EmployeeAssignmentTerms& terms) {
            queries::updateEmployeeAssignment(m_context.database(), *m_project.id, assignmentId, terms);
        },
        m_host);
    // Only an accepted dialog reloads; the dialog closes with acceptance only after a successful
    // write.
    if (dialog.exec() == QDialog::Accepted)
        m_reload();
}

void ProjectDetailActions::removeEmployee(const ProjectEmployeeLabour& assignment) {
    // Removal asks first; declining returns before anything is written.
    if (!showConfirmDeleteDialog(
            m_host, QStringLiteral("Remove Employee"),
            QStringLiteral("Remove ") + assignment.name() +
                QStringLiteral(" from this project? Their recorded hours are removed too."),
            QStringLiteral("Remove")))
        return;
    // Capturing the assignment by reference holds because applyChange runs the lambda before it
    // returns.
    applyChange(QStringLiteral("Could not remove assignment: "), [this, &assignment] {
        queries::removeEmployeeAssignment(m_context.database(), *m_project.id, assignment.assignmentId);
    });
}

void ProjectDetailActions::assignSubcontractor() {
    const std::optional<qint64> companyId = activeCompanyId();
    if (!companyId || !m_project.id)
        return;
    const std::optional<QList<AssignableWorker>> subcontractors =
        choices(queries::assignableSubcontractors, *companyId);
    if (!subcontractors)
        return;
    SubcontractorAssignmentDialog dialog(
        *subcontractors,
        [this, companyId](qint64 subcontractorId, const SubcontractorAssignmentTerms& terms) {
            queries::assignSubcontractor(m_context.database(), *m_project.id, *companyId, subcontractorId,
                                         terms);
        },
        m_host);
    if (dialog.exec() == QDialog::Accepted)
        m_reload();
}

void ProjectDetailActions::editSubcontractor(const ProjectSubcontractorLabour& assignment) {
    const qint64 assignmentId = assignment.assignmentId;
    SubcontractorAssignmentDialog dialog(
        assignment,
        [this, assignmentId](qint64, const SubcontractorAssignmentTerms& terms) {
            queries::updateSubcontractorAssignment(m_context.database(), *m_project.id, assignmentId, terms);
        },
        m_host);
    if (dialog.exec() == QDialog::Accepted)
        m_reload();
}

void ProjectDetailActions::removeSubcontractor(const ProjectSubcontractorLabour& assignment) {
    if (!showConfirmDeleteDialog(
            m_host, QStringLiteral("Remove Subcontractor"),
            QStringLiteral("Remove ") + assignment.name +
                QStringLiteral(" from this project? The recorded costs are removed too."),
            QStringLiteral("Remove")))
        return;
    applyChange(QStringLiteral("Could not remove assignment: "), [this, &assignment] {
        queries::removeSubcontractorAssignment(m_context.database(), *m_project.id, assignment.assignmentId);
    });
}

void ProjectDetailActions::addNote() {
    // The id is checked first, so the dialog never opens for a project with no id, and the page
    // reloads only when addNoteFromDialog returns true.
    if (m_project.id && addNoteFromDialog(m_host, m_context, NoteOwner::Project, *m_project.id, std::nullopt))
        m_reload();
}

} // namespace vexlow
