#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace vexlow::icons {

QIcon arrowLeft();
QIcon arrowRight();
QIcon calendar();
QIcon eye();
QIcon eyeOff();
QIcon warning();
QIcon close();

// The icon's shape filled with one colour, e.g. the grey of empty-state icons.
QPixmap tinted(const QIcon& icon, int size, const QColor& colour);

} // namespace vexlow::icons
