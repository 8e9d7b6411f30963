/*
 * Wires the subcontractor screens together. The list screen's signals push either the add wizard
 * or a detail screen onto the enclosing page stack. The detail screen's edit signal pushes the
 * wizard pre-filled with that subcontractor and its current link. Each pushed page reloads the
 * screen beneath it when it closes, so changes show up there without a manual refresh.
 */
#include "features/subcontractors/subcontractor_pages.h"

#include "features/subcontractors/add_subcontractor_screen.h"
#include "features/subcontractors/subcontractor_detail_screen.h"
#include "features/subcontractors/subcontractor_list_screen.h"
#include "shared/app_context.h"
#include "shared/navigation/page_stack.h"

#include <QPointer>

namespace vexlow::subcontractor_pages {
namespace {

// Shows `page` over `opener` and reloads `reloadee` once it closes, if that is still there.
template <typename Screen> void pushThenReload(QWidget* opener, QWidget* page, Screen* reloadee) {
    PageStack* stack = PageStack::of(opener);
    // Without a page stack the page has no owner, so it is deleted here.
    if (!stack) {
        delete page;
        return;
    }
    // The guard becomes null if the reloadee is destroyed before the page closes, so the close
    // callback never reloads a deleted screen.
    QPointer<Screen> guard(reloadee);
    stack->push(page, [guard] {
        if (guard)
            guard->reload();
    });
}

void pushDetail(SubcontractorListScreen* list, const AppContext& context, qint64 subcontractorId) {
    auto* detail = new SubcontractorDetailScreen(context, subcontractorId);
    QObject::connect(detail, &SubcontractorDetailScreen::editRequested, detail, [detail, context] {
        // An edit request is ignored until the detail screen has its data loaded.
        if (!detail->detail())
            return;
        pushThenReload(detail,
                       new AddSubcontractorScreen(context, detail->detail()->subcontractor,
                                                  detail->detail()->currentLink),
                       detail);
    });
    // The list is reloaded when the detail page closes, so edits made from the detail show in the
    // list.
    pushThenReload(list, detail, list);
}

} // namespace

QWidget* createScreen(const AppContext& context) {
    auto* list = new SubcontractorListScreen(context);
    QObject::connect(list, &SubcontractorListScreen::addSubcontractorRequested, list,
                     [list, context] { pushThenReload(list, new AddSubcontractorScreen(context), list); });
    QObject::connect(list, &SubcontractorListScreen::subcontractorOpened, list,
                     [list, context](qint64 id) { pushDetail(list, context, id); });
    return list;
}

} // namespace vexlow::subcontractor_pages
