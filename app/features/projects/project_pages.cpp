/*
 * Connects the projects area to the page stack. createScreen() builds the list and answers its two
 * signals: "New Project" pushes the add form, and opening a row goes through openDetail().
 * openDetail() loads a fresh copy of the project from the database before pushing its detail page.
 * Each close callback holds its page through a QPointer, so a page destroyed in the meantime is
 * skipped; the list reloads whenever the form or the detail page it opened closes.
 */
#include "features/projects/project_pages.h"

#include "features/projects/add_project_screen.h"
#include "features/projects/project_detail_screen.h"
#include "features/projects/project_list_screen.h"
#include "features/projects/project_queries.h"
#include "shared/app_context.h"
#include "shared/navigation/page_stack.h"

#include <QDebug>
#include <QPointer>

namespace vexlow::project_pages {
// Editing from the detail page closes that page when the form closes, whatever the outcome, so no page
// shows a project as it was before the edit.
void openDetail(QWidget* opener, const AppContext& context, qint64 projectId,
                std::function<void()> onClosed) {
    PageStack* stack = PageStack::of(opener);
    // Without a page stack above `opener` nothing opens, and `onClosed` is never called.
    if (!stack)
        return;
    std::optional<Project> project;
    try {
        project = project_queries::loadProject(context.database(), projectId);
    } catch (const std::exception& error) {
        // A failed load is only logged and then treated like a missing project: nothing opens.
        qWarning() << "Opening the project failed:" << error.what();
    }
    if (!project)
        return;
    auto* detail = new ProjectDetailScreen(context, *project);
    QObject::connect(detail, &ProjectDetailScreen::editRequested, detail,
                     [detail, stack, context](const Project& edited) {
                         QPointer<ProjectDetailScreen> guard(detail);
                         // Closing the edit form, saved or cancelled, also closes the detail page
                         // under it if that page still exists.
                         stack->push(new AddProjectScreen(context, edited), [guard] {
                             if (guard)
                                 PageStack::close(guard);
                         });
                     });
    stack->push(detail, std::move(onClosed));
}

QWidget* createScreen(const AppContext& context) {
    auto* list = new ProjectListScreen(context);
    QObject::connect(list, &ProjectListScreen::newProjectRequested, list, [list, context] {
        PageStack* stack = PageStack::of(list);
        // A list that is not inside a page stack ignores the request.
        if (!stack)
            return;
        QPointer<ProjectListScreen> guard(list);
        stack->push(new AddProjectScreen(context), [guard] {
            if (guard)
                guard->reload();
        });
    });
    QObject::connect(list, &ProjectListScreen::projectOpened, list, [list, context](const Project& project) {
        QPointer<ProjectListScreen> guard(list);
        openDetail(list, context, project.id.value_or(0), [guard] {
            if (guard)
                guard->reload();
        });
    });
    return list;
}

} // namespace vexlow::project_pages
