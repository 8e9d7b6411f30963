#pragma once

#include "core/database/sqlite_connection.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// The records that keep free-text notes, each in its own table.
enum class NoteOwner { Employee, Project, Subcontractor };

struct Note {
    QString text;
    QDateTime createdAt;
};

// Reading and adding the notes of one record. Notes are never changed or deleted and carry no audit row.
namespace owner_notes {

// Newest first.
QList<Note> notesOf(SqliteConnection& connection, NoteOwner owner, qint64 ownerId);
// `companyId` is kept where the owner's table records it (employees and subcontractors); none when no
// company is active.
void addNote(SqliteConnection& connection, NoteOwner owner, qint64 ownerId, std::optional<qint64> companyId,
             const QString& text);

} // namespace owner_notes
} // namespace vexlow
