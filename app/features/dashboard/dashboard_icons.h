#pragma once

#include <QColor>
#include <QPixmap>

namespace vexlow::dashboard_icons {

// Small pictures only the dashboard draws, in one colour at `size` logical pixels (sharp at any scale).
QPixmap warning(int size, const QColor& colour);
QPixmap cake(int size, const QColor& colour);
QPixmap check(int size, const QColor& colour);
QPixmap article(int size, const QColor& colour);

} // namespace vexlow::dashboard_icons
