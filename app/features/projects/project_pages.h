#pragma once

class QWidget;

namespace vexlow {

struct AppContext;

// The projects area as the shell shows it: the list, with the form and the detail page it opens.
namespace project_pages {
QWidget* createScreen(const AppContext& context);
} // namespace project_pages

} // namespace vexlow
