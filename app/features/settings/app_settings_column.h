#pragma once

#include <QList>

class QWidget;

namespace vexlow {

// The page of a settings tab made of groups: the groups one under another with the settings margins,
// top-aligned, scrolling when the window is too low for them.
QWidget* scrollingGroupColumn(const QList<QWidget*>& groups);

} // namespace vexlow
