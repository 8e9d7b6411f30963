#pragma once

#include "core/errors.h"

#include <QString>

namespace vexlow {

// The database file could not be opened or brought to the current schema. Raised before anything was
// written to the file, so the caller can offer ways out (restore, set the file aside) with the file intact.
class DatabaseOpenError : public DatabaseError {
public:
    enum class Reason {
        CannotOpen,      // SQLite could not open the file at all (missing folder, no permission)
        NotADatabase,    // the file opened but SQLite cannot read it as a database
        MigrationFailed, // the file reads, but creating or upgrading the schema failed
        Busy, // another program held its lock past the busy timeout: the file is in use, not broken
    };

    DatabaseOpenError(Reason reason, const QString& path, const QString& detail);

    Reason reason() const { return m_reason; }
    const QString& path() const { return m_path; }
    // SQLite's own words, as the message of the underlying DatabaseError.
    const QString& detail() const { return m_detail; }

private:
    Reason m_reason;
    QString m_path;
    QString m_detail;
};

} // namespace vexlow
