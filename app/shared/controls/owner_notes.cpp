/*
 * Reads and appends the notes of employees, projects and subcontractors, each kind in its own
 * table. tableOf maps the owner kind to fixed table and column names, which are spliced into the
 * SQL text because identifiers cannot be bound. The owner id, company, text and time go in as
 * bound parameters. Only the employee and subcontractor tables get a company_id.
 */
#include "shared/controls/owner_notes.h"

#include "core/models/row_reader.h"
#include "core/utils/date_time.h"

namespace vexlow::owner_notes {
namespace {

// Table and owner column of each kind of owner: fixed texts, never taken from input.
struct NoteTable {
    QString table;
    QString ownerColumn;
    bool keepsCompany;
};

NoteTable tableOf(NoteOwner owner) {
    switch (owner) {
    case NoteOwner::Employee:
        return {QStringLiteral("employee_notes"), QStringLiteral("employee_id"), true};
    case NoteOwner::Project:
        return {QStringLiteral("project_notes"), QStringLiteral("project_id"), false};
    case NoteOwner::Subcontractor:
        return {QStringLiteral("subcontractor_notes"), QStringLiteral("subcontractor_id"), true};
    }
    // Reached only with a value outside the enum's three cases.
    Q_UNREACHABLE();
}

} // namespace

QList<Note> notesOf(SqliteConnection& connection, NoteOwner owner, qint64 ownerId) {
    const NoteTable notes = tableOf(owner);
    QList<Note> result;
    // Notes with the same created_at fall back to the higher id first, so their order is fixed
    // from one read to the next.
    const Rows rows = connection.query(QStringLiteral("SELECT note_text, created_at FROM ") + notes.table +
                                           QStringLiteral(" WHERE ") + notes.ownerColumn +
                                           QStringLiteral(" = ? ORDER BY created_at DESC, id DESC"),
                                       {ownerId});
    for (const Row& row : rows)
        result.append({rows::requireText(row, "note_text"), rows::requireDate(row, "created_at")});
    return result;
}

void addNote(SqliteConnection& connection, NoteOwner owner, qint64 ownerId, std::optional<qint64> companyId,
             const QString& text) {
    const NoteTable notes = tableOf(owner);
    // The timestamp is taken when the note is written, not when the dialog opened.
    const QString now = toIsoLocal(QDateTime::currentDateTime());
    if (notes.keepsCompany) {
        connection.execute(QStringLiteral("INSERT INTO ") + notes.table + QStringLiteral(" (") +
                               notes.ownerColumn +
                               QStringLiteral(", company_id, note_text, created_at) VALUES (?, ?, ?, ?)"),
                           {ownerId, rows::stored(companyId), text, now});
        return;
    }
    connection.execute(QStringLiteral("INSERT INTO ") + notes.table + QStringLiteral(" (") +
                           notes.ownerColumn + QStringLiteral(", note_text, created_at) VALUES (?, ?, ?)"),
                       {ownerId, text, now});
}

} // namespace vexlow::owner_notes
