#pragma once

class QWidget;

namespace vexlow {

struct AppContext;

// The reports area as the shell shows it: the catalogue with its configurator.
namespace reports_pages {
QWidget* createScreen(const AppContext& context);
} // namespace reports_pages

} // namespace vexlow
