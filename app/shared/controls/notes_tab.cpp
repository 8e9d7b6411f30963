/*
 * Shows a record's notes as painted cards in a list view and adds new ones through a dialog.
 * NoteDelegate reads each Note straight from the model, so it expects a NotesModel; the height it
 * reports stacks the time line, the gap and the wrapped text, which is what paintContent draws.
 * NotesTab puts the Add button, an optional count, and either the list or an empty state into one
 * tab layout. addNoteFromDialog asks for the text and writes it through owner_notes. Its result
 * only says whether a note was stored; it does not rebuild the tab.
 */
#include "shared/controls/notes_tab.h"

#include "core/errors.h"
#include "core/utils/date_time.h"
#include "shared/app_context.h"
#include "shared/controls/add_note_dialog.h"
#include "shared/controls/card_delegate.h"
#include "shared/controls/detail_row.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QVBoxLayout>

namespace vexlow {
namespace {

using NotesModel = ValueListModel<Note>;

constexpr int kTimePixelSize = 10;
constexpr int kGap = 4;

QFont timeFont() {
    return AppTheme::uiFont(kTimePixelSize);
}

QFont textFont() {
    return AppTheme::uiFont(AppTheme::kBodyPixelSize);
}

// The time, small and grey, above the note's text.
class NoteDelegate final : public CardDelegate {
public:
    explicit NoteDelegate(QListView* view) : CardDelegate(view, false) {}

protected:
    void paintContent(QPainter* painter, const QRect& content, const QModelIndex& index) const override {
        const Note& note = static_cast<const NotesModel*>(index.model())->at(index.row());
        const int timeHeight = QFontMetrics(timeFont()).height();
        painter->setFont(timeFont());
        painter->setPen(QColor(AppTheme::kHintGrey));
        // The time gets a strip exactly one time-font line high: with content 60 tall and a line
        // of 13, the bottom moves up by 47, leaving 13.
        painter->drawText(content.adjusted(0, 0, 0, timeHeight - content.height()), Qt::AlignLeft,
                          formatDisplayDateTime(note.createdAt));
        painter->setFont(textFont());
        painter->setPen(QColor(AppTheme::kBlack));
        painter->drawText(content.adjusted(0, timeHeight + kGap, 0, 0), Qt::TextWordWrap, note.text);
    }

    int contentHeight(const QModelIndex& index, int contentWidth) const override {
        const Note& note = static_cast<const NotesModel*>(index.model())->at(index.row());
        // For example, a 13 px time line, the 4 px gap and two wrapped lines of 17 px give 51.
        return QFontMetrics(timeFont()).height() + kGap + wrappedHeight(textFont(), note.text, contentWidth);
    }
};

QWidget* notesOrEmptyState(const QList<Note>& notes, const NotesTab::Look& look) {
    if (notes.isEmpty()) {
        auto* empty = new EmptyState(look.emptyMessage, look.emptyIcon);
        empty->setObjectName(QStringLiteral("notes-empty"));
        return empty;
    }
    return notesList(notes);
}

} // namespace

QListView* notesList(const QList<Note>& notes) {
    auto* view = new QListView;
    view->setObjectName(QStringLiteral("notes-list"));
    return cardList(new NotesModel(notes, [](const Note& note) { return note.text; }), new NoteDelegate(view),
                    view);
}

NotesTab::NotesTab(const QList<Note>& notes, const Look& look, std::function<void()> addNote, QWidget* parent)
    : QWidget(parent) {
    auto* add = new ToolbarButton(QStringLiteral("Add Note"), std::move(addNote), icons::add(), true);
    add->setObjectName(QStringLiteral("add-note"));
    QWidget* count = nullptr;
    if (look.showsCount) {
        count = plainLabel(countText(notes.size(), QStringLiteral("note")));
        count->setObjectName(QStringLiteral("notes-count"));
    }
    layOutListTab(this, {add}, count, notesOrEmptyState(notes, look));
}

bool addNoteFromDialog(QWidget* host, const AppContext& context, NoteOwner owner, qint64 ownerId,
                       std::optional<qint64> companyId) {
    const std::optional<QString> text = showAddNoteDialog(host);
    // Both a cancelled dialog and an empty text count as nothing added, and neither touches the
    // database.
    if (!text || text->isEmpty())
        return false;
    try {
        owner_notes::addNote(context.database(), owner, ownerId, companyId, *text);
    } catch (const std::exception& error) {
        NoticeBar::of(host)->show(QStringLiteral("Error saving: ") + errorMessage(error),
                                  NoticeBar::kStandardMs);
        return false;
    }
    return true;
}

} // namespace vexlow
