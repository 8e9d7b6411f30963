#pragma once

#include "shared/controls/owner_notes.h"

#include <QIcon>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class QListView;

namespace vexlow {

struct AppContext;

// The notes in the order given, each a box with its time (small, grey) above the text.
QListView* notesList(const QList<Note>& notes);

// A detail screen's notes: the "Add Note" button, optionally the count at the right, and the notes newest
// first, each a box with its time (small, grey) above the text; an empty state without notes.
class NotesTab final : public QWidget {
    Q_OBJECT

public:
    struct Look {
        QString emptyMessage;
        QIcon emptyIcon;
        bool showsCount = false;
    };

    NotesTab(const QList<Note>& notes, const Look& look, std::function<void()> addNote,
             QWidget* parent = nullptr);
};

// "Add Note" of a detail screen: asks for the text and stores it for the owner. True when a note was
// added; a failed write is reported in the window's notice bar.
bool addNoteFromDialog(QWidget* host, const AppContext& context, NoteOwner owner, qint64 ownerId,
                       std::optional<qint64> companyId);

} // namespace vexlow
