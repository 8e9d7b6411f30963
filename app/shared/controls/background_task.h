#pragma once

#include <QString>
#include <functional>
#include <optional>

class QObject;

namespace vexlow {

// Runs `work` on a thread of its own, for work that would freeze the window (key derivation, encryption).
// `done` then runs on `receiver`'s thread with no value on success or the error's text on failure. When
// `receiver` is gone by then, the outcome is dropped. `work` must not touch the database or any widget.
using WorkDone = std::function<void(const std::optional<QString>& error)>;
void runOffUiThread(QObject* receiver, std::function<void()> work, WorkDone done);

} // namespace vexlow
