#pragma once

#include <QColor>
#include <QIcon>

namespace vexlow::icons {

// Small line icons the employee wizard needs and the shared icon set lacks, drawn in `colour`.
QIcon person(const QColor& colour);
QIcon upload(const QColor& colour);
QIcon remove(const QColor& colour);
QIcon add(const QColor& colour);

} // namespace vexlow::icons
