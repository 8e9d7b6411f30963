/*
 * Creates the dashboard screen and connects its employee and project signals to the matching
 * detail pages. The dashboard refreshes when a page's callback runs.
 */
#include "features/dashboard/dashboard_pages.h"

#include "features/dashboard/dashboard_screen.h"
#include "features/employees/employee_pages.h"
#include "features/projects/project_pages.h"

#include <QPointer>

namespace vexlow::dashboard_pages {

QWidget* createScreen(const AppContext& context) {
    auto* dashboard = new DashboardScreen(context);
    QObject::connect(dashboard, &DashboardScreen::employeeOpened, dashboard, [dashboard, context](qint64 id) {
        // The page's callback can run after the dashboard is gone; the QPointer is null then and
        // the refresh is skipped.
        QPointer<DashboardScreen> guard(dashboard);
        employee_pages::openDetail(dashboard, context, id, [guard] {
            if (guard)
                guard->refresh();
        });
    });
    QObject::connect(dashboard, &DashboardScreen::projectOpened, dashboard, [dashboard, context](qint64 id) {
        QPointer<DashboardScreen> guard(dashboard);
        project_pages::openDetail(dashboard, context, id, [guard] {
            if (guard)
                guard->refresh();
        });
    });
    return dashboard;
}

} // namespace vexlow::dashboard_pages
