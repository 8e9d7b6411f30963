#pragma once

#include <QString>

namespace vexlow {

// Moves DatabaseHelper's database file, which cannot be opened, out of the way so that the next use
// creates a new empty database in its place: it is renamed, never copied or written, to
// "vexlow.db.damaged-yyyyMMdd-HHmmss" in the same folder, and a journal or write-ahead log beside it goes
// with it under the same name (SQLite would otherwise apply it to the new file). Returns the new path, or
// an empty one when there was no file. Throws InvalidArgumentError with the reason when a rename fails.
QString setAsideDamagedDatabase();

} // namespace vexlow
