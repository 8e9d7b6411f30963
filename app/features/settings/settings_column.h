#pragma once

#include <QList>

class QWidget;

namespace vexlow {

// The page of a settings tab made of groups: the groups one under another, `gap` pixels apart and from
// the edges, top-aligned, scrolling when the window is too low for them.
QWidget* scrollingGroupColumn(const QList<QWidget*>& groups, int gap = 12);

} // namespace vexlow
