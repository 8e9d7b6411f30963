#pragma once

#include <functional>

class QWidget;

namespace vexlow {

// Runs `action` once, just after `widget` has first been painted. A screen that loads on the interface
// thread shows its loading state this way before the load blocks the window: work queued from the
// constructor would run before the screen's first paint, so the loading state would never be seen.
// Nothing runs while the widget is never shown, nor once it is gone.
void afterFirstPaint(QWidget* widget, std::function<void()> action);

} // namespace vexlow
