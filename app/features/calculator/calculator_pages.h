#pragma once

class QWidget;

namespace vexlow {

struct AppContext;

// The Quick Calculator as the shell shows it.
namespace calculator_pages {
QWidget* createScreen(const AppContext& context);
} // namespace calculator_pages

} // namespace vexlow
