/*
 * Builds the reports screen for the shell, passing it prepareReport to gather each document's
 * data.
 */
#include "features/reports/reports_pages.h"

#include "features/reports/reports_screen.h"

namespace vexlow::reports_pages {

QWidget* createScreen(const AppContext& context) {
    return new ReportsScreen(context, prepareReport);
}

} // namespace vexlow::reports_pages
