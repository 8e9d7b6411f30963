#pragma once

class QWidget;

namespace vexlow {

// `content` in a frameless area that scrolls up and down only, the way forms and panels that may be
// taller than the window present themselves.
QWidget* verticalScrollPage(QWidget* content);
// The same area scrolling sideways too, for content that must keep its width (a chart beside its table).
QWidget* scrollPage(QWidget* content);

} // namespace vexlow
