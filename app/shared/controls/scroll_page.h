#pragma once

class QWidget;

namespace vexlow {

// `content` in a frameless area that scrolls up and down only, the way forms and panels that may be
// taller than the window present themselves.
QWidget* verticalScrollPage(QWidget* content);

} // namespace vexlow
