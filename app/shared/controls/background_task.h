#pragma once

#include "core/database/sqlite_connection.h"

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

// The same for database work long enough to freeze the window (a bundle import, a demo data set): `work`
// gets a connection of its own to the file of `connection`, with foreign keys enforced as on every
// connection of the application. The window's connection keeps reading meanwhile; it sees the work's
// rows once its transaction has committed.
void runDatabaseWorkOffUiThread(QObject* receiver, const SqliteConnection& connection,
                                std::function<void(SqliteConnection&)> work, WorkDone done);

} // namespace vexlow
