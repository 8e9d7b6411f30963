/*
 * Builds the notes tab: an add button, a count label, and either a card list of notes or an
 * empty-state panel. The notes are held in a value list model and drawn by a card delegate that
 * puts each timestamp above its wrapped text. The delegate's height and paint steps use the same
 * fonts and gap, so each row is sized to exactly what it draws.
 */
#include "features/employees/employee_detail_notes_tab.h"

#include "core/utils/date_time.h"
#include "features/employees/employee_detail_queries.h"
#include "shared/controls/card_delegate.h"
#include "shared/controls/detail_row.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QVBoxLayout>

namespace vexlow::employee_detail {
namespace {

using NotesModel = ValueListModel<EmployeeNote>;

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
    // The time is clipped to a strip at the top that is one line of the small font tall, and the
    // text starts below it after kGap. The cast assumes this delegate is only used on a
    // NotesModel.
    void paintContent(QPainter* painter, const QRect& content, const QModelIndex& index) const override {
        const EmployeeNote& note = static_cast<const NotesModel*>(index.model())->at(index.row());
        const int timeHeight = QFontMetrics(timeFont()).height();
        painter->setFont(timeFont());
        painter->setPen(QColor(AppTheme::kHintGrey));
        painter->drawText(content.adjusted(0, 0, 0, timeHeight - content.height()), Qt::AlignLeft,
                          formatDisplayDateTime(note.createdAt));
        painter->setFont(textFont());
        painter->setPen(QColor(AppTheme::kBlack));
        painter->drawText(content.adjusted(0, timeHeight + kGap, 0, 0), Qt::TextWordWrap, note.text);
    }

    // The height is the time line plus kGap plus the wrapped text height. If it differs from the
    // layout in paintContent, text is clipped or gaps appear.
    int contentHeight(const QModelIndex& index, int contentWidth) const override {
        const EmployeeNote& note = static_cast<const NotesModel*>(index.model())->at(index.row());
        return QFontMetrics(timeFont()).height() + kGap + wrappedHeight(textFont(), note.text, contentWidth);
    }
};

QWidget* notesList(const QList<EmployeeNote>& notes) {
    // With no notes, an empty-state panel takes the place of the list, so no list view is created.
    if (notes.isEmpty())
        return new EmptyState(QStringLiteral("No notes yet"), icons::file());
    auto* view = new QListView;
    view->setObjectName(QStringLiteral("notes-list"));
    // The lambda gives the model each note's text.
    return cardList(new NotesModel(notes, [](const EmployeeNote& note) { return note.text; }),
                    new NoteDelegate(view), view);
}

} // namespace

NotesTab::NotesTab(const QList<EmployeeNote>& notes, std::function<void()> addNote, QWidget* parent)
    : QWidget(parent) {
    auto* add = new ToolbarButton(QStringLiteral("Add Note"), std::move(addNote), icons::add(), true);
    add->setObjectName(QStringLiteral("add-note"));
    // countText gives, for example, "1 note" or "3 notes".
    auto* count = plainLabel(countText(notes.size(), QStringLiteral("note")));
    count->setObjectName(QStringLiteral("notes-count"));
    layOutListTab(this, add, count, notesList(notes));
}

} // namespace vexlow::employee_detail
