#pragma once

class QWidget;

namespace vexlow {

struct AppContext;

// The dashboard as the shell shows it, with the pages its lines open.
namespace dashboard_pages {
QWidget* createScreen(const AppContext& context);
} // namespace dashboard_pages

} // namespace vexlow
