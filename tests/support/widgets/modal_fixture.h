#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vexlow::test {

// Runs `act` on the modal dialog once it is up (polling, so the call before exec() is safe). Rejects the
// dialog if it is still open a few seconds later, so a failing test cannot hang the run.
void whenModal(std::function<void(QWidget* dialog)> act);

// Runs `action` and tells whether it opened a modal dialog (which is then rejected).
bool opensModal(const std::function<void()>& action);

// Presses `key` on the widget that has focus inside `dialog`, as a user would.
void pressKey(QWidget* dialog, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace vexlow::test
