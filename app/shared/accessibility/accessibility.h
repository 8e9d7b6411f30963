#pragma once

class QAccessibleInterface;

namespace vexlow::accessibility {

// Installs, once, the interfaces that expose to assistive technology what the shared pieces paint
// themselves: the rows and buttons of a CardList's view, the parts of a PaintedParts widget, the frames
// that act as buttons and the bar charts. Called at start-up, before the first window. Qt asks its own
// interfaces first for its own classes, so a CardList also gives a plain QListView or QTableView its
// interface itself; a view of a class of ours is served here.
void install();

// Tells assistive technology that keyboard focus is now on `target` (a painted part of a focused widget).
void announceFocus(QAccessibleInterface* target);

} // namespace vexlow::accessibility
