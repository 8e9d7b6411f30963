#pragma once

class QAccessibleInterface;

namespace vexlow::accessibility {

// Installs, once, the interfaces that expose to assistive technology what the shared pieces paint
// themselves: the parts of a PaintedParts widget, the frames that act as buttons and the bar charts.
// Called at start-up, before the first window. (A CardList gives its plain Qt view its interface itself:
// Qt's own interfaces for its view classes are found before any installed factory is asked.)
void install();

// Tells assistive technology that keyboard focus is now on `target` (a painted part of a focused widget).
void announceFocus(QAccessibleInterface* target);

} // namespace vexlow::accessibility
