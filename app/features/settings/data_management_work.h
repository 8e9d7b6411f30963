#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <optional>

class QObject;

namespace vexlow {

// The user-facing text of an error: message() of the application's own errors, what() of any other.
QString errorMessage(const std::exception& error);

// Runs `work` on a thread of its own, for work that would freeze the window (key derivation, encryption).
// `done` then runs on `receiver`'s thread with no value on success or the error's text on failure. When
// `receiver` is gone by then, the outcome is dropped. `work` must not touch the database or any widget.
using WorkDone = std::function<void(const std::optional<QString>& error)>;
void runOffUiThread(QObject* receiver, std::function<void()> work, WorkDone done);

} // namespace vexlow
