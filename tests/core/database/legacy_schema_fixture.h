#pragma once

#include <QString>

namespace vexlow::test {

// Writes a database file at `path` as an older release (version 1 to 5) left it: the current schema
// without the tables and columns that came later, and the user version set. Version 3 files already
// carried employees.photo_path, so only versions 1 and 2 lack it.
void writeLegacyDatabase(const QString& path, int version);

} // namespace vexlow::test
