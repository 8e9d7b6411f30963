/*
 * Builds and runs a modal note dialog: a plain text field inside a DialogFrame, whose height
 * fitToLines resets each time the text layout reports a new size. The Save button's
 * primaryRequested signal and Ctrl+Enter (through CtrlEnterFilter) both run the same trySave
 * lambda. That lambda stores the trimmed text and accepts only when it is not blank. The function
 * blocks in exec and returns the stored note only when the dialog was accepted.
 */
#include "shared/controls/add_note_dialog.h"

#include "shared/controls/busy_button.h"
#include "shared/controls/dialog_frame.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <functional>

namespace vexlow {
namespace {

constexpr int kDialogWidth = 520;
constexpr int kMinLines = 6;
constexpr int kMaxLines = 10;

// The field grows with its text from kMinLines to kMaxLines, then scrolls.
void fitToLines(QPlainTextEdit* edit) {
    // A plain text layout reports its height in lines, so 3 typed lines give 6 and 14 give 10.
    const int lines =
        qBound(kMinLines, qRound(edit->document()->documentLayout()->documentSize().height()), kMaxLines);
    const QMargins margins = edit->contentsMargins();
    // Vertical room that is not text: the widget's top and bottom margins plus the document margin
    // on both sides.
    const int chrome = margins.top() + margins.bottom() + qRound(2 * edit->document()->documentMargin());
    // With 6 lines and a line spacing of 17, the text part is 102 pixels plus the chrome.
    edit->setFixedHeight(lines * edit->fontMetrics().lineSpacing() + chrome);
}

// Ctrl+Enter in the text saves; a plain Enter stays a line break.
class CtrlEnterFilter final : public QObject {
public:
    CtrlEnterFilter(std::function<void()> onCtrlEnter, QObject* parent)
        : QObject(parent), m_onCtrlEnter(std::move(onCtrlEnter)) {}

protected:
    // Only Ctrl with Return or Enter is swallowed, so no line break is inserted; every other
    // event, plain Enter included, goes on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && key->modifiers().testFlag(Qt::ControlModifier)) {
                m_onCtrlEnter();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onCtrlEnter;
};

} // namespace

std::optional<QString> showAddNoteDialog(QWidget* context) {
    DialogFrame dialog(QStringLiteral("Add Note"), DialogFrame::Look::Banded, context);
    dialog.setObjectName(QStringLiteral("add-note-dialog"));
    dialog.setFixedWidth(kDialogWidth);

    auto* text = new QPlainTextEdit;
    text->setObjectName(QStringLiteral("note-text"));
    text->setPlaceholderText(QStringLiteral("Enter note here..."));
    // Tab moves focus on to the buttons instead of typing a tab character.
    text->setTabChangesFocus(true);
    // Because the connection has `text` as its context, it ends when the text field is destroyed.
    QObject::connect(text->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
                     text, [text] { fitToLines(text); });
    dialog.body()->addWidget(text);
    dialog.addButtons(QStringLiteral("Save Note"), AppTheme::ButtonKind::Filled,
                      DialogFrame::DefaultButton::Cancel);
    dialog.cancelButton()->setObjectName(QStringLiteral("note-cancel"));
    dialog.primaryButton()->setObjectName(QStringLiteral("note-save"));

    QString note;
    // It captures `note`, `text` and `dialog` by reference, so it may only run while this function
    // is inside exec. A blank note leaves the dialog open.
    const auto trySave = [&] {
        note = text->toPlainText().trimmed();
        if (!note.isEmpty())
            dialog.accept();
    };
    QObject::connect(&dialog, &DialogFrame::primaryRequested, &dialog, trySave);
    // The filter gets its own copy of trySave and is parented to the text field, so it is deleted
    // with it.
    text->installEventFilter(new CtrlEnterFilter(trySave, text));

    // Sets the starting six-line height before the dialog is shown, without waiting for a size
    // change.
    fitToLines(text);
    text->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return note;
}

} // namespace vexlow
