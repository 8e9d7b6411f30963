#pragma once

#include <QIcon>

namespace vexlow::sickness_icons {

// Black line icons drawn in code (tint them with icons::tinted): the shared icon set has no such shapes.
QIcon add();
QIcon edit();
QIcon remove();
QIcon medical();

} // namespace vexlow::sickness_icons
