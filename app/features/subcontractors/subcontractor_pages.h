#pragma once

class QWidget;

namespace vexlow {

struct AppContext;

// The subcontractors area as the shell shows it: the list, with the wizard and the detail page it opens.
namespace subcontractor_pages {
QWidget* createScreen(const AppContext& context);
} // namespace subcontractor_pages

} // namespace vexlow
