#include "features/projects/project_pages.h"

#include "features/projects/add_project_screen.h"
#include "features/projects/project_detail_screen.h"
#include "features/projects/project_list_screen.h"
#include "shared/app_context.h"
#include "shared/navigation/page_stack.h"

#include <QPointer>

namespace vexlow::project_pages {
namespace {

// Editing from the detail page closes that page when the form closes, whatever the outcome, so no page
// shows a project as it was before the edit; the list below reloads as the detail page closes.
void pushProjectDetail(ProjectListScreen* list, const AppContext& context, const Project& project) {
    PageStack* stack = PageStack::of(list);
    if (!stack)
        return;
    auto* detail = new ProjectDetailScreen(context, project);
    QObject::connect(detail, &ProjectDetailScreen::editRequested, detail,
                     [detail, stack, context](const Project& edited) {
                         QPointer<ProjectDetailScreen> guard(detail);
                         stack->push(new AddProjectScreen(context, edited), [guard] {
                             if (guard)
                                 PageStack::close(guard);
                         });
                     });
    QPointer<ProjectListScreen> listGuard(list);
    stack->push(detail, [listGuard] {
        if (listGuard)
            listGuard->reload();
    });
}

} // namespace

QWidget* createScreen(const AppContext& context) {
    auto* list = new ProjectListScreen(context);
    QObject::connect(list, &ProjectListScreen::newProjectRequested, list, [list, context] {
        PageStack* stack = PageStack::of(list);
        if (!stack)
            return;
        QPointer<ProjectListScreen> guard(list);
        stack->push(new AddProjectScreen(context), [guard] {
            if (guard)
                guard->reload();
        });
    });
    QObject::connect(list, &ProjectListScreen::projectOpened, list,
                     [list, context](const Project& project) { pushProjectDetail(list, context, project); });
    return list;
}

} // namespace vexlow::project_pages
