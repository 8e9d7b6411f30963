#pragma once

#include <QStringList>

class QAccessibleInterface;
class QWidget;

namespace vexlow::test {

// The objects under `root` that assistive technology can act on (press, focus) but that have no name,
// each as "role path": none is the goal.
QStringList unnamedActionables(QWidget* root);

// The interface of the object under `root` named `name`, or none.
QAccessibleInterface* accessibleNamed(QWidget* root, const QString& name);

// Presses the object's first action ("Press" for a button).
void pressAccessible(QAccessibleInterface* object);

} // namespace vexlow::test
