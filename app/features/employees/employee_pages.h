#pragma once

class QWidget;

namespace vexlow {

struct AppContext;

// The employees area as the shell shows it: the list, with the wizard and the detail page it opens.
namespace employee_pages {
QWidget* createScreen(const AppContext& context);
} // namespace employee_pages

} // namespace vexlow
