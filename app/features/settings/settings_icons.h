#pragma once

#include <QIcon>

namespace vexlow::icons {

// Icons of the settings pages that the shared icon set does not hold.
QIcon edit();
QIcon save();
QIcon info();
QIcon image();

} // namespace vexlow::icons
