/*
 * Shows notes as cards in a list view. Each card paints the note's creation time in a small
 * hint-grey line, with the word-wrapped text beneath it. paintContent and contentHeight lay the
 * card out the same way: the time-font height, a 4-pixel gap, then the wrapped text. This keeps
 * the height each card asks for equal to what it paints.
 */
#include "features/subcontractors/subcontractor_notes_list.h"

#include "core/utils/date_time.h"
#include "shared/controls/card_delegate.h"
#include "shared/controls/detail_row.h"
#include "shared/theme/app_theme.h"

#include <QListView>
#include <QPainter>

namespace vexlow {
namespace {

using subcontractor_detail::Note;
using NotesModel = ValueListModel<Note>;

constexpr int kGap = 4;

QFont timeFont() {
    return AppTheme::uiFont(10);
}

QFont textFont() {
    return AppTheme::uiFont(AppTheme::kBodyPixelSize);
}

class NoteDelegate final : public CardDelegate {
public:
    explicit NoteDelegate(QListView* view) : CardDelegate(view, false) {}

protected:
    void paintContent(QPainter* painter, const QRect& content, const QModelIndex& index) const override {
        // The cast relies on this delegate only being paired with a NotesModel, as
        // subcontractorNotesList does.
        const Note& note = static_cast<const NotesModel*>(index.model())->at(index.row());
        const int timeHeight = QFontMetrics(timeFont()).height();
        painter->setFont(timeFont());
        painter->setPen(QColor(AppTheme::kHintGrey));
        // Moving the bottom edge up by content.height() minus timeHeight leaves a rect exactly one
        // time line tall at the top of the content.
        painter->drawText(content.adjusted(0, 0, 0, timeHeight - content.height()), Qt::AlignLeft,
                          formatDisplayDateTime(note.createdAt));
        painter->setFont(textFont());
        painter->setPen(QColor(AppTheme::kBlack));
        // The text starts one time line plus kGap below the top, matching the sum contentHeight
        // returns.
        painter->drawText(content.adjusted(0, timeHeight + kGap, 0, 0), Qt::TextWordWrap, note.text);
    }

    int contentHeight(const QModelIndex& index, int contentWidth) const override {
        const Note& note = static_cast<const NotesModel*>(index.model())->at(index.row());
        return QFontMetrics(timeFont()).height() + kGap + wrappedHeight(textFont(), note.text, contentWidth);
    }
};

} // namespace

QListView* subcontractorNotesList(const QList<Note>& notes) {
    auto* view = new QListView;
    view->setObjectName(QStringLiteral("notes-list"));
    return cardList(new NotesModel(notes, [](const Note& note) { return note.text; }), new NoteDelegate(view),
                    view);
}

} // namespace vexlow
